// The Elgin FIT and K driver: the checks, the coupon road, the fiscal day,
// cash, drawer and non-fiscal documents, identity and the type-60 reports,
// and the driver interface over them.
#include "fiscal_printer/elgin/elgin_termica_imp.h"

#include <QDateTime>

#include "fiscal_printer/apoio_cupom.h"
#include "fiscal_printer/cupom_fiscal.h"
#include "fiscal_printer/emulador/elgin_dll.h"
#include "fiscal_printer/emulador/fachada_ecf.h"
#include "fiscal_printer/emulador/sign_bema.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "fiscal_printer/pagamentos_cupom.h"
#include "fiscal_printer/registro_ecf.h"
#include "platform/aplicacao.h"
#include "shared/dados/configuracao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"

namespace {

QString apelidoElgin() { return FormProceda ? FormProceda->ApelidoUsuario.Text : QString(); }
QByteArray l1Elgin(const QString& s) { return s.toLatin1(); }
// The program's number format: 1.234,50.
QString numeroElgin(double v, int casas) { return RotinasNumero::TextoAgrupado(v, casas, 18).trimmed(); }
QString centavosElgin(qint64 v) { return FachadaEcf::moeda(v); }
bool quaseZeroElgin(double v) { return qAbs(v) < 0.005; }

}  // namespace

TElginTermicaImp::TElginTermicaImp(QString modelo) : m_modelo(std::move(modelo)) {
  if (!IdentidadeEcf().PortaEcf.isEmpty()) FachadaEcf::PortaConfigurada() = IdentidadeEcf().PortaEcf;
}

TRespostaEcf TElginTermicaImp::resposta(int codigo) {
  m_codigo = codigo;
  TRespostaEcf r;
  r.Codigo = codigo;
  r.Resultado = codigo == 1 || codigo == 2 ? TResultadoEcf::Ok
                : codigo == 15017          ? TResultadoEcf::SemResposta
                : codigo == 8001           ? TResultadoEcf::ParametroInvalido
                                           : TResultadoEcf::Recusado;
  return r;
}

// ---------------------------------------------------------------------------
// The three checks

bool TElginTermicaImp::TrataRetorno(int codigo) {
  const QString texto = codigo == 1 || codigo == 2 ? QString() : ElginTextoDoCodigo(codigo);
  if (texto.isEmpty()) return true;
  MostrarMensagem(texto, QStringLiteral("Atenção"), QStringLiteral("OK"), 0, CorMensagem::Vermelho);
  return false;
}

bool TElginTermicaImp::ElginRetornoAviso(int codigo) {
  if (codigo == 1) return true;
  int numero = 0;
  QByteArray texto(200, ' ');
  Elgin_RetornoImpressora(numero, texto.data());
  MostrarMensagem(apelidoElgin() + QStringLiteral(" Erro Nº ") + QString::number(numero) + QStringLiteral(" - ") +
                      QString::fromLatin1(texto.constData()).trimmed(),
                  QStringLiteral("Atenção"), QStringLiteral("OK"), 0, CorMensagem::Vermelho);
  return false;
}

bool TElginTermicaImp::ElginRetornoErro(int codigo) {
  if (codigo == 1) return true;
  int numero = 0;
  QByteArray texto(100, ' ');
  Elgin_RetornoImpressora(numero, texto.data());
  MostrarMensagem(QStringLiteral("Erro Nº ") + QString::number(numero) + QLatin1Char('\n') +
                      QString::fromLatin1(texto.constData()).trimmed(),
                  QStringLiteral("Erro"), QStringLiteral("ERRO"));
  return false;
}

// ---------------------------------------------------------------------------
// Port and the coupon

bool TElginTermicaImp::AbrePortaElgin() { return ElginRetornoAviso(guardar(Elgin_AbrePortaSerial())); }
bool TElginTermicaImp::FechaPortaElgin() { return ElginRetornoErro(guardar(Elgin_FechaPortaSerial())); }
bool TElginTermicaImp::VerificaImpressoraLigada() {
  return guardar(Elgin_VerificaImpressoraLigada()) == 1 || (ElginRetornoErro(m_codigo), false);
}

bool TElginTermicaImp::AbrirCupom(const QString& cliente, const QString& documento) {
  QString doc = documento, endereco;
  if (!cliente.isEmpty() && documento.isEmpty()) {
    const TClienteCupom c = LerClienteCupom(cliente);
    if (c.Achou) {
      doc = c.Cpf.trimmed().isEmpty() ? c.Cgc.trimmed() : c.Cpf.trimmed();
      endereco = EnderecoClienteCupom(c);
    }
  }
  const QByteArray d = l1Elgin(LinhaColunas(doc.trimmed(), 26)), n = l1Elgin(LinhaColunas(cliente.trimmed(), 30)),
                   a = l1Elgin(LinhaColunas(endereco.trimmed(), 80));
  return ElginRetornoAviso(guardar(Elgin_AbreCupomMFD(d.constData(), n.constData(), a.constData())));
}

bool TElginTermicaImp::NumeroCupom() {
  QByteArray coo = l1Elgin(NumeroCupomFiscal.leftJustified(6, QLatin1Char(' '), true));
  const bool ok = ElginRetornoAviso(guardar(Elgin_NumeroCupom(coo.data())));
  NumeroCupomFiscal = QStringLiteral("%1").arg(QString::fromLatin1(coo).trimmed().toInt(), 6, 10, QLatin1Char('0'));
  if (FormProceda) FormProceda->CupomFiscal.Text = NumeroCupomFiscal;
  return ok;
}

bool TElginTermicaImp::ImprimaItem(const QString& codigo, const QString& codigoFabricante, const QString& descricao,
                                   const QString& sitTrib, const QString& unidade, double qtde, double precoVenda,
                                   double vlDesconto, double vlAcrescimo) {
  Q_UNUSED(unidade);
  const QString item = usecodigofabricante && !codigoFabricante.isEmpty() ? codigoFabricante : codigo;
  const QString aliquota =
      sitTrib.isEmpty() ? QStringLiteral("-3") : CodigoFiscalDaSituacao(sitTrib).value_or(QString());
  return TrataRetorno(guardar(Elgin_VendeItem(
      l1Elgin(item).constData(), l1Elgin(descricao).constData(), l1Elgin(aliquota).constData(), "UN",
      l1Elgin(RotinasNumero::TextoGeral(qtde)).constData(), 2,
      l1Elgin(numeroElgin(precoVenda + vlAcrescimo, RotinasNumero::DecimaisConfigurados())).constData(), "$",
      l1Elgin(numeroElgin(vlDesconto * qtde, 2)).constData())));
}

int TElginTermicaImp::CancelaItem(const QString& item) {
  return guardar(Elgin_CancelaItemGenerico(l1Elgin(item.left(3).rightJustified(3, QLatin1Char('0'))).constData()));
}

bool TElginTermicaImp::FecharCupom(const QString& vendedor, const QStringList& formasDadas, const QString& numero,
                                   double desconto, const QString& codigoFormaPadrao, const QString& sqlPagamentos) {
  QStringList formas = formasDadas.mid(0, 4);
  while (formas.size() < 4) formas << QString();
  // 1.
  const QString linhaPaf =
      FormProceda ? FormProceda->SistemaHomologadoPaf.Text + QStringLiteral(" - ") + FormProceda->VersaoPaf.Text : QString();
  // 2.
  double valores[4] = {0, 0, 0, 0};
  if (!formas.join(QString()).isEmpty()) {
    CarregarPagamentosCupom();
    for (int i = 0; i < 4; ++i) valores[i] = PagamentosCupom[size_t(i)];
  } else if (quaseZeroElgin(TotalVenda - ValorTroca)) {
    valores[0] = TotalVenda;
    formas[0] = codigoFormaPadrao.isEmpty() ? QStringLiteral("-2") : codigoFormaPadrao;
  }
  // 3.
  if (desconto > 0)
    TrataRetorno(guardar(Elgin_AcrescimoDescontoSubtotalMFD("D", "$", l1Elgin(numeroElgin(-desconto, 2)).constData())));
  // 4.
  if (TotalVenda - ValorTroca > 0.005 && ValorTroca > 0)
    guardar(Elgin_EfetuaFormaPagamentoMFD(l1Elgin(codigoFormaPadrao).constData(),
                                          l1Elgin(numeroElgin(ValorTroca, 2)).constData(), "1", ""));
  const auto pagar = [this](const QString& forma, double v, const QString& valorMostrado, int ordem) {
    if (TrataRetorno(guardar(Elgin_EfetuaFormaPagamentoMFD(l1Elgin(forma).constData(),
                                                           l1Elgin(numeroElgin(v, 2)).constData(), "1", ""))))
      return;
    MostrarMensagem(apelidoElgin() + QStringLiteral(", Forma de Pagamento [") + forma + QStringLiteral("] R$ [ ") +
                        valorMostrado + QStringLiteral("] não configurada na impressora fiscal, será necessário ") +
                        QStringLiteral("cancelar o cupom aberto e configurar a forma de pagamento correta (") +
                        QString::number(ordem) + QStringLiteral(") !!!"),
                    QStringLiteral("Atenção"), QStringLiteral("OK"));
    throw EAbort();
  };
  if (!formas.join(QString()).isEmpty()) {
    // 5.
    for (int i = 0; i < 4; ++i)
      if (valores[i] > 0) pagar(formas[i], valores[i], numeroElgin(valores[i], 2), i + 2);
  } else {
    // 6. The payment rows of the stored document.
    for (const TLinhaPagamentoCupom& l : LinhasPagamentoCupom(sqlPagamentos).value_or(QList<TLinhaPagamentoCupom>()))
      if (l.Original > 0) pagar(l.Forma, l.Original, RotinasNumero::TextoGeral(l.Original), 1);
  }
  // 7.
  const QString vendedorLinha = QStringLiteral("Vendedor:") + vendedor.left(23).trimmed() +
                                QString(qMax(0, 39 - int(vendedor.size())), QLatin1Char(' '));
  const QString rodape = LinhaColunas(Fiscal01) + LinhaColunas(Fiscal02) + LinhaColunas(Fiscal03) + vendedorLinha +
                         LinhaColunas(QStringLiteral("Numero:") + numero) + LinhaProdutoCupom() +
                         LinhaColunas(QStringLiteral("MD5:") + Md5ArquivoExecutaveis) + LinhaMinasLegal + linhaPaf;
  // 8.
  guardar(Elgin_ProgramaOperador(l1Elgin(apelidoElgin()).constData()));
  // 9.
  if (!ElginRetornoErro(guardar(Elgin_TerminaFechamentoCupom(l1Elgin(rodape).constData())))) throw EAbort();
  // 10.
  NumeroCupom();
  if (GrImpFiscal) GrImpFiscal->GravaGrandeTotal();
  return true;
}

bool TElginTermicaImp::CancelaCupom() { return ElginRetornoAviso(guardar(Elgin_CancelaCupom())); }

// ---------------------------------------------------------------------------
// The day, cash, drawer and non-fiscal documents

bool TElginTermicaImp::AbrirDiaFiscal(const QString& valor, const QString& forma) {
  return ElginRetornoAviso(guardar(Elgin_AberturaDoDia(l1Elgin(valor).constData(), l1Elgin(forma).constData())));
}
bool TElginTermicaImp::LeituraXElgin() { return ElginRetornoAviso(guardar(Elgin_LeituraX())); }
bool TElginTermicaImp::ReducaoZElgin(const QString& data, const QString& hora) {
  return ElginRetornoAviso(guardar(Elgin_ReducaoZ(l1Elgin(data).constData(), l1Elgin(hora).constData())));
}
bool TElginTermicaImp::Sangria(const QString& valor) {
  return ElginRetornoAviso(guardar(Elgin_Sangria(l1Elgin(valor).constData())));
}
bool TElginTermicaImp::Suprimento(const QString& valor, const QString& forma) {
  return TrataRetorno(guardar(Elgin_Suprimento(l1Elgin(valor).constData(), l1Elgin(forma).constData())));
}
bool TElginTermicaImp::AbrirGaveta() { return ElginRetornoErro(guardar(Elgin_AcionaGaveta())); }
bool TElginTermicaImp::AutenticaDocumento() { return ElginRetornoErro(guardar(Elgin_Autenticacao())); }

bool TElginTermicaImp::AbreComprovanteNaoFiscalVinculado(const QString& forma, const QString& valor, const QString& coo,
                                                          const QString& cpf, const QString& nome,
                                                          const QString& endereco) {
  return ElginRetornoErro(guardar(Elgin_AbreComprovanteNaoFiscalVinculadoMFD(
      l1Elgin(forma).constData(), l1Elgin(valor).constData(), l1Elgin(coo).constData(), l1Elgin(cpf).constData(),
      l1Elgin(nome).constData(), l1Elgin(endereco).constData())));
}
bool TElginTermicaImp::UsaComprovanteNaoFiscalVinculado(const QString& texto) {
  return ElginRetornoAviso(guardar(Elgin_UsaComprovanteNaoFiscalVinculado(l1Elgin(texto).constData())));
}
bool TElginTermicaImp::FechaComprovanteNaoFiscalVinculado() {
  return ElginRetornoErro(guardar(Elgin_FechaComprovanteNaoFiscalVinculado()));
}
bool TElginTermicaImp::AbreRelatorioGerencial(const QString& indice) {
  return ElginRetornoAviso(guardar(Elgin_AbreRelatorioGerencialMFD(l1Elgin(indice).constData())));
}
bool TElginTermicaImp::FechaRelatorioGerencial() { return ElginRetornoAviso(guardar(Elgin_FechaRelatorioGerencial())); }
void TElginTermicaImp::NomeiaRelatorioGerencial(const QString& indice, const QString& nome) {
  guardar(Elgin_NomeiaRelatorioGerencialMFD(l1Elgin(indice).constData(), l1Elgin(nome).constData()));
}

// ---------------------------------------------------------------------------
// Identity, clock, fiscal memory and the type-60 reports

QString TElginTermicaImp::Data() {
  QByteArray d(6, ' '), h(6, ' ');
  TrataRetorno(guardar(Elgin_DataHoraImpressora(d.data(), h.data())));
  return QString::fromLatin1(d);
}
QString TElginTermicaImp::Hora() {
  QByteArray d(6, ' '), h(6, ' ');
  TrataRetorno(guardar(Elgin_DataHoraImpressora(d.data(), h.data())));
  return QString::fromLatin1(h);
}

QString TElginTermicaImp::PegaNumeroSerie() {
  QByteArray b(20, ' ');
  if (guardar(Elgin_NumeroSerie(b.data())) != 1) return QString();
  return QString::fromLatin1(b).trimmed();
}

bool TElginTermicaImp::GravaNumeroSerie() {
  QByteArray b(20, ' ');
  guardar(Elgin_NumeroSerie(b.data()));
  return GravarSerieTermica(QString::fromLatin1(b).trimmed());
}

bool TElginTermicaImp::MemoriaFiscalData(const QString& inicio, const QString& fim, const QString& tipo) {
  return ElginRetornoErro(guardar(Elgin_LeituraMemoriaFiscalData(l1Elgin(inicio).constData(), l1Elgin(fim).constData(),
                                                                 l1Elgin(tipo).constData())));
}
bool TElginTermicaImp::MemoriaFiscalReducao(const QString& inicio, const QString& fim, const QString& tipo) {
  return ElginRetornoErro(guardar(Elgin_LeituraMemoriaFiscalReducao(
      l1Elgin(inicio).constData(), l1Elgin(fim).constData(), l1Elgin(tipo).constData())));
}
bool TElginTermicaImp::MapaResumoMFD() { return ElginRetornoAviso(guardar(Elgin_MapaResumoMFD())); }
bool TElginTermicaImp::RelatorioTipo60Analitico() { return ElginRetornoAviso(guardar(Elgin_RelatorioTipo60AnaliticoMFD())); }
bool TElginTermicaImp::RelatorioTipo60Mestre() { return ElginRetornoAviso(guardar(Elgin_RelatorioTipo60Mestre())); }

// ---------------------------------------------------------------------------
// The driver interface

TRespostaEcf TElginTermicaImp::AbrePorta(const QString& porta) {
  FachadaEcf::PortaConfigurada() = porta;
  return resposta(Elgin_AbrePortaSerial());
}
void TElginTermicaImp::FechaPorta() { guardar(Elgin_FechaPortaSerial()); }

QString TElginTermicaImp::RetornaInformacao(const QString& chave) {
  QByteArray b(30, ' ');
  if (guardar(Elgin_LeInformacao(l1Elgin(chave.toLower()).constData(), b.data())) != 1) return {};
  return QString::fromLatin1(b).trimmed();
}

QDateTime TElginTermicaImp::DataHora() {
  QByteArray d(6, ' '), h(6, ' ');
  if (guardar(Elgin_DataHoraImpressora(d.data(), h.data())) != 1) return {};
  return DataHoraDosBuffers(d, h);
}

TStatusEcf TElginTermicaImp::Status() {
  TStatusEcf s;
  s.Responde = guardar(Elgin_VerificaImpressoraLigada()) == 1;
  if (!s.Responde) {
    s.Erro = true;
    return s;
  }
  const int papel = RetornaInformacao(QStringLiteral("papel")).toInt();
  s.PoucoPapel = papel >= 1;
  s.FimDePapel = papel == 2;
  s.CupomAberto = RetornaInformacao(QStringLiteral("cupomaberto")) == QLatin1String("1");
  s.Erro = s.FimDePapel;
  return s;
}

TRespostaEcf TElginTermicaImp::AbrirCupom(const QString& documentoConsumidor) {
  return resposta(Elgin_AbreCupomMFD(l1Elgin(documentoConsumidor).constData(), "", ""));
}

TRespostaEcf TElginTermicaImp::VenderItem(const QString& codigo, const QString& descricao, const QString& aliquota,
                                          qint64 quantidade, qint64 unitario, qint64 desconto) {
  const QString qtde = QStringLiteral("%1,%2").arg(quantidade / 1000).arg(quantidade % 1000, 3, 10, QLatin1Char('0'));
  return resposta(Elgin_VendeItem(l1Elgin(codigo).constData(), l1Elgin(descricao).constData(),
                                  l1Elgin(aliquota).constData(), "UN", l1Elgin(qtde).constData(), 2,
                                  l1Elgin(centavosElgin(unitario)).constData(), "$",
                                  l1Elgin(centavosElgin(desconto)).constData()));
}

TRespostaEcf TElginTermicaImp::FecharCupom(const QString& forma, qint64 valorPago, const QString& rodape) {
  const TRespostaEcf r = resposta(Elgin_EfetuaFormaPagamentoMFD(l1Elgin(forma).constData(),
                                                                l1Elgin(centavosElgin(valorPago)).constData(), "1", ""));
  if (!r.Ok()) return r;
  return resposta(Elgin_TerminaFechamentoCupom(l1Elgin(rodape).constData()));
}

TRespostaEcf TElginTermicaImp::CancelarCupom() { return resposta(Elgin_CancelaCupom()); }
TRespostaEcf TElginTermicaImp::LeituraX() { return resposta(Elgin_LeituraX()); }
TRespostaEcf TElginTermicaImp::ReducaoZ() { return resposta(Elgin_ReducaoZ("", "")); }
// The kind in capitals sends the reading to the library's reply file.
TRespostaEcf TElginTermicaImp::MemoriaFiscalData(const QString& inicio, const QString& fim, const QString& tipo,
                                                 bool emArquivo) {
  return resposta(Elgin_LeituraMemoriaFiscalData(l1Elgin(inicio).constData(), l1Elgin(fim).constData(),
                                                 l1Elgin(emArquivo ? tipo.toUpper() : tipo).constData()));
}
TRespostaEcf TElginTermicaImp::MemoriaFiscalReducao(const QString& inicio, const QString& fim, const QString& tipo,
                                                    bool emArquivo) {
  return resposta(Elgin_LeituraMemoriaFiscalReducao(l1Elgin(inicio).constData(), l1Elgin(fim).constData(),
                                                    l1Elgin(emArquivo ? tipo.toUpper() : tipo).constData()));
}
TRespostaEcf TElginTermicaImp::AssinarArquivo(const QString& caminho) {
  return resposta(AssinarComChavesDaInstalacao(caminho) == 1 ? 1 : 10000);
}
TRespostaEcf TElginTermicaImp::AberturaDoDia() { return resposta(Elgin_AberturaDoDia("", "")); }
QDate TElginTermicaImp::DataMovimento() {
  return QDate::fromString(RetornaInformacao(QStringLiteral("datamovimento")), QStringLiteral("ddMMyyyy"));
}
TRespostaEcf TElginTermicaImp::RetiradaCaixa(qint64 valor) {
  return resposta(Elgin_Sangria(l1Elgin(valor > 0 ? centavosElgin(valor) : QString()).constData()));
}
TRespostaEcf TElginTermicaImp::ReforcoCaixa(qint64 valor, const QString& forma) {
  return resposta(Elgin_Suprimento(l1Elgin(valor > 0 ? centavosElgin(valor) : QString()).constData(),
                                   l1Elgin(forma).constData()));
}
TRespostaEcf TElginTermicaImp::AcionarGaveta() { return resposta(Elgin_AcionaGaveta()); }
TRespostaEcf TElginTermicaImp::Autenticar() { return resposta(Elgin_Autenticacao()); }
TRespostaEcf TElginTermicaImp::AbrirVinculado(const QString& forma, qint64 valor, const QString& coo) {
  return resposta(Elgin_AbreComprovanteNaoFiscalVinculadoMFD(l1Elgin(forma).constData(),
                                                             l1Elgin(centavosElgin(valor)).constData(),
                                                             l1Elgin(coo).constData(), "", "", ""));
}
TRespostaEcf TElginTermicaImp::ImprimirVinculado(const QString& texto) {
  return resposta(Elgin_UsaComprovanteNaoFiscalVinculado(l1Elgin(texto).constData()));
}
TRespostaEcf TElginTermicaImp::FecharVinculado() { return resposta(Elgin_FechaComprovanteNaoFiscalVinculado()); }
TRespostaEcf TElginTermicaImp::ImprimirGerencial(const QString& texto) {
  if (!m_relatorio) {
    const TRespostaEcf r = resposta(Elgin_AbreRelatorioGerencialMFD("01"));
    if (!r.Ok()) return r;
    m_relatorio = true;
  }
  return resposta(Elgin_UsaComprovanteNaoFiscalVinculado(l1Elgin(texto).constData()));
}
TRespostaEcf TElginTermicaImp::FecharGerencial() {
  m_relatorio = false;
  return resposta(Elgin_FechaRelatorioGerencial());
}
