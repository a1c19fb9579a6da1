// The Schalter driver: the coupon road of the layer, cash in and out, the
// serial number and clock from the status texts, and the driver interface
// over them.
#include "fiscal_printer/schalter/schalter_imp.h"

#include <QDate>
#include <QMap>
#include <QWidget>
#include <algorithm>

#include "fiscal_printer/apoio_cupom.h"
#include "fiscal_printer/cupom_fiscal.h"
#include "fiscal_printer/emulador/dll32phi.h"
#include "fiscal_printer/emulador/fachada_ecf.h"
#include "fiscal_printer/emulador/sign_bema.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "fiscal_printer/pagamentos_cupom.h"
#include "platform/aplicacao.h"
#include "shared/dados/configuracao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"

namespace {

QString apelidoSchalter() { return FormProceda ? FormProceda->ApelidoUsuario.Text : QString(); }
QByteArray latinSchalter(const QString& s) { return s.toLatin1(); }
// A number read tolerantly: 0 when it is not one.
int inteiroSchalter(const QString& s) {
  bool ok = false;
  const int n = s.trimmed().toInt(&ok);
  return ok ? n : 0;
}

// The columns of the printer status text (see dll32phi.h), 0-based.
struct TColunaSchalter {
  int Inicio, Tamanho;
};
const QMap<QString, TColunaSchalter>& colunasStatusSchalter() {
  static const QMap<QString, TColunaSchalter> c{
      {QStringLiteral("coo"), {5, 6}},  {QStringLiteral("ccf"), {11, 6}}, {QStringLiteral("gnf"), {17, 6}},
      {QStringLiteral("cdc"), {23, 4}}, {QStringLiteral("crz"), {27, 4}}, {QStringLiteral("cro"), {31, 4}},
      {QStringLiteral("cer"), {35, 4}}, {QStringLiteral("gt"), {39, 18}}, {QStringLiteral("datamovimento"), {57, 8}}};
  return c;
}
const QMap<QString, TColunaSchalter>& colunasEquipoSchalter() {
  static const QMap<QString, TColunaSchalter> c{{QStringLiteral("marcaecf"), {0, 10}},
                                                {QStringLiteral("modeloecf"), {10, 19}},
                                                {QStringLiteral("numeroserie"), {29, 9}},
                                                {QStringLiteral("numfab"), {38, 20}},
                                                {QStringLiteral("tipoecf"), {58, 7}},
                                                {QStringLiteral("numerousuario"), {65, 2}}};
  return c;
}

// The sale stops: the message, the focus back to the screen's control.
[[noreturn]] void falhaSchalter(QWidget* controleFoco) {
  MostrarMensagem(apelidoSchalter() + QStringLiteral(", Não foi possível estabelecer comunicação com a ") +
                      QStringLiteral("impressora, a Venda não será efetuada, Verifique o que está acontecendo !!!"),
                  QStringLiteral("Erro na Impressora"), QStringLiteral("OK"));
  if (controleFoco) controleFoco->setFocus();
  throw EAbort();
}

}  // namespace

TSchalterImp::TSchalterImp() {
  Dll32phiCarregar();
  if (!IdentidadeEcf().PortaEcf.isEmpty()) FachadaEcf::PortaConfigurada() = IdentidadeEcf().PortaEcf;
}

int TSchalterImp::guardar(int codigo) {
  m_codigo = codigo;
  RetornoEcf = codigo;
  return codigo;
}

TRespostaEcf TSchalterImp::resposta(int codigo) {
  guardar(codigo);
  TRespostaEcf r;
  r.Codigo = codigo;
  r.Resultado = codigo == 0   ? TResultadoEcf::Ok
                : codigo == 1 ? TResultadoEcf::SemResposta
                : codigo == 2 ? TResultadoEcf::ParametroInvalido
                              : TResultadoEcf::Recusado;
  return r;
}

// ---------------------------------------------------------------------------
// The library's conventions

QString TSchalterImp::Digitos(double valor, int casas) {
  return RotinasTexto::SoNumeros(RotinasNumero::TextoSimples(valor, casas), 10);
}

QString TSchalterImp::RegistradorForma(const QString& forma) {
  // Two leading digits are the register itself: "11 - CARTAO" pays in 11,
  // not in 01.
  if (forma.size() >= 2 && forma[0].isDigit() && forma[1].isDigit()) return forma.left(2);
  const int n = forma.size() >= 2 && forma[1].isDigit() ? forma[1].digitValue() : 0;
  return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

void TSchalterImp::Quantidade(double qtde, QString& inteiros, QString& decimais, QString& texto) {
  // The quantity in thousandths, so that 1,05 keeps its zero ("050").
  const qint64 milesimos = qRound64(qtde * 1000.0);
  const qint64 inteiro = milesimos / 1000;
  const QString tres = QStringLiteral("%1").arg(milesimos % 1000, 3, 10, QLatin1Char('0'));
  inteiros = QStringLiteral("%1").arg(inteiro, 4, 10, QLatin1Char('0'));
  if (inteiro > 999) {
    decimais = tres.left(2);
    texto = inteiros + QLatin1Char(',') + decimais;
  } else {
    decimais = tres;
    texto.clear();
  }
}

// ---------------------------------------------------------------------------
// The operations of the layer

bool TSchalterImp::AbrirCupomSchalter() {
  if (GrImpFiscal && !GrImpFiscal->InicializaPorta(QStringLiteral("Abrir Cupom"))) return false;
  int tipo = 1;
  const QString status = QString::fromLatin1(ecfStatusCupom(tipo));
  if (status.contains(QLatin1String("Erro"))) {
    MostrarMensagem(apelidoSchalter() + QStringLiteral(", Ocorreu o erro de número ") + status.mid(6, 3) +
                        QStringLiteral(" !!!"),
                    QStringLiteral("Atenção"), QStringLiteral("OK"));
    return false;
  }
  NumeroCupomFiscal = status.mid(5, 6);
  if (FormProceda) FormProceda->CupomFiscal.Text = NumeroCupomFiscal;
  const int estado = inteiroSchalter(QString::fromLatin1(ecfStatusImp()).mid(2, 3));
  if (estado != EstadoSchalter::Livre && estado != EstadoSchalter::PoucoPapel) {
    // A document is open, the paper is out or the printer did not answer:
    // no header is sent and the coupon is not told open.
    MostrarMensagem(apelidoSchalter() + QStringLiteral(", Retorno Abrindo Cupom: ") + QString::number(estado) +
                        QStringLiteral(" !!!"),
                    QStringLiteral("Atenção"), QStringLiteral("OK"));
    return false;
  }
  const int r = guardar(ecfImpCab(0));
  if (r != 0) {
    MostrarMensagem(apelidoSchalter() + QStringLiteral(", Retorno Abrindo Cupom: ") + QString::number(r) +
                        QStringLiteral(" !!!"),
                    QStringLiteral("Atenção"), QStringLiteral("OK"));
    return false;
  }
  return true;
}

bool TSchalterImp::ImprimaItem(const QString& codigo, const QString& codigoFabricante, const QString& descricao,
                               const QString& aliquota, const QString& sitTrib, const QString& unidade, double qtde,
                               double precoVenda, double desconto, double acrescimo) {
  const QString item = usecodigofabricante && !codigoFabricante.isEmpty() ? codigoFabricante : codigo;
  const int registrador =
      std::max(inteiroSchalter(CodigoFiscalDaSituacao(sitTrib).value_or(QString())), inteiroSchalter(aliquota));
  QString inteiros, decimais, texto;
  Quantidade(qtde, inteiros, decimais, texto);
  const QByteArray c = latinSchalter(item), d = latinSchalter(descricao),
                   p = latinSchalter(Digitos(precoVenda + acrescimo, 2).trimmed()),
                   // The discount of the whole line, as the item's amount on the order.
                   v = latinSchalter(Digitos(desconto * qtde, 2).trimmed());
  int r = 0;
  if (!texto.isEmpty()) {
    const QByteArray q = latinSchalter(texto), u = latinSchalter(unidade.left(2));
    r = ecfVendaItem3d(c.constData(), d.constData(), q.constData(), p.constData(), registrador, u.constData(), "2");
  } else {
    const QByteArray i = latinSchalter(inteiros), f = latinSchalter(decimais);
    r = ecfVenda_Item(c.constData(), d.constData(), i.constData(), f.constData(), p.constData(), registrador);
  }
  if (guardar(r) != 0) return false;
  if (desconto > 0) ecfDescItem(0, "Desconto", v.constData());
  return true;
}

void TSchalterImp::CancelaItem(const QString& item, const QString& texto, QWidget* controleFoco) {
  const QByteArray i = latinSchalter(item.trimmed().rightJustified(4, QLatin1Char('0'))), t = latinSchalter(texto);
  if (guardar(ecfCancItemDef(i.constData(), t.constData())) != 0) falhaSchalter(controleFoco);
}

void TSchalterImp::CancelaDocumento() {
  const QByteArray operador = latinSchalter(apelidoSchalter());
  const int r = guardar(ecfCancDoc(operador.constData()));
  ecfLineFeed(1, 8);
  if (r == 0) return;
  MostrarMensagem(apelidoSchalter() + QStringLiteral(", Retorno cancelando cupom: ") + QString::number(r),
                  QStringLiteral("Atenção"), QStringLiteral("OK"));
  throw EAbort();
}

void TSchalterImp::CancelaVenda() {
  const QByteArray operador = latinSchalter(apelidoSchalter());
  const int r = guardar(ecfCancVenda(operador.constData()));
  ecfLineFeed(1, 8);
  if (r == 0) return;
  MostrarMensagem(apelidoSchalter() + QStringLiteral(", Retorno Cancelando Venda: ") + QString::number(r),
                  QStringLiteral("Atenção"), QStringLiteral("OK"));
  throw EAbort();
}

void TSchalterImp::FecharCupomSchalter(const QStringList& formasDadas, double desconto, QWidget* controleFoco) {
  QStringList formas = formasDadas.mid(0, 4);
  while (formas.size() < 4) formas << QString();
  const int casas = RotinasNumero::DecimaisConfigurados();
  const auto checar = [this, controleFoco](int codigo) {
    if (guardar(codigo) != 0) falhaSchalter(controleFoco);
  };
  const auto pagar = [&checar](const QString& registrador, double valor, int casasValor) {
    const QByteArray r = latinSchalter(registrador), v = latinSchalter(Digitos(valor, casasValor));
    checar(ecfPagamento(0, r.constData(), v.constData(), 3));
  };
  // 1.
  CarregarPagamentosCupom();
  // 2. The exchange credit's form: "TROCA", else "DINHEIRO".
  QString formaTroca;
  if (ValorTroca > 0) {
    const QString sql = QStringLiteral("select CodigoFormaPagamento from formapag where descricao=:chave limit 1");
    formaTroca = LocalizarLocal(sql, QStringLiteral("TROCA")).value_or(QString());
    if (formaTroca.isEmpty()) formaTroca = LocalizarLocal(sql, QStringLiteral("DINHEIRO")).value_or(QString());
  }
  const double pagos = PagamentosCupom[0] + PagamentosCupom[1] + PagamentosCupom[2] + PagamentosCupom[3];
  if (pagos > 0) {
    // 3.
    if (desconto > 0) {
      const QByteArray v = latinSchalter(Digitos(desconto, casas));
      checar(ecfCancAcresDescSubTotal(0, 0, "DESCONTO", v.constData()));
    }
    if (ValorTroca > 0) pagar(RegistradorForma(formaTroca), ValorTroca, casas);
    for (int n = 0; n < 4; ++n)
      if (PagamentosCupom[size_t(n)] > 0) pagar(RegistradorForma(formas[n]), PagamentosCupom[size_t(n)], casas);
  } else {
    // 4. Only the exchange credit: the whole sale under its form.
    pagar(RegistradorForma(formaTroca), TotalVenda, casas);
  }
  // 5.
  const QString versao = FormProceda ? FormProceda->VersaoPaf.Text : QString();
  for (const QString& linha : {Fiscal01, Fiscal02, QStringLiteral("Varnel - Automação de Negócios"),
                               QStringLiteral("Frente de Caixa Versao ") + versao + QString(9, QLatin1Char(' '))}) {
    const QByteArray l = latinSchalter(linha);
    checar(ecfImpLinha(l.constData()));
  }
  // 6.
  if (ExisteGaveta) checar(ecfAbreGaveta());
  // 7.
  const QByteArray operador = latinSchalter(apelidoSchalter());
  ecfFimTrans(operador.constData());
  ecfLineFeed(1, 8);
  // 8.
  if (GrImpFiscal) GrImpFiscal->GravaGrandeTotal();
}

bool TSchalterImp::caixa(const QString& descricao, const QString& valor, int tipo) {
  ecfImpCab(0);
  const QByteArray d = latinSchalter(descricao),
                   v = latinSchalter(Digitos(RotinasNumero::TextoParaValor(valor), RotinasNumero::DecimaisConfigurados()));
  if (guardar(ecfVendaItem78(d.constData(), v.constData(), tipo)) == 0) return true;
  MostrarMensagem(apelidoSchalter() + QStringLiteral(", Comprovante não prograado ou taxa invalida !!!"),
                  QStringLiteral("Atenção"), QStringLiteral("OK"));
  return false;
}

bool TSchalterImp::SuprimentoCaixa(const QString& descricao, const QString& valor) { return caixa(descricao, valor, 0); }
bool TSchalterImp::SangriaCaixa(const QString& descricao, const QString& valor) { return caixa(descricao, valor, 1); }

QString TSchalterImp::Serial() { return QString::fromLatin1(ecfStatusEquipo()).mid(29, 9); }

QString TSchalterImp::DataHoraSchalter() {
  int tipo = 1;
  const QString s = QString::fromLatin1(ecfStatusCupom(tipo));
  if (s.contains(QLatin1String("Erro"))) return {};
  return s.mid(17, 5) + QStringLiteral("/20") + s.mid(23, 2) + s.mid(11, 2) + QLatin1Char(':') + s.mid(13, 2);
}

// ---------------------------------------------------------------------------
// The driver interface

TRespostaEcf TSchalterImp::AbrePorta(const QString& porta) {
  FachadaEcf::PortaConfigurada() = porta;
  // The library opens its port with its first call.
  return resposta(inteiroSchalter(statusImp().mid(2, 3)) == EstadoSchalter::SemResposta ? 1 : 0);
}

QString TSchalterImp::statusImp() {
  const QString s = QString::fromLatin1(ecfStatusImp());
  guardar(inteiroSchalter(s.mid(2, 3)) == EstadoSchalter::SemResposta ? 1 : 0);
  return s;
}

QString TSchalterImp::PegaNumeroSerie() {
  const QString s = QString::fromLatin1(ecfStatusEquipo());
  if (s.startsWith(QLatin1String("Erro"))) return {};
  return s.mid(29, 9).trimmed();
}

QString TSchalterImp::RetornaInformacao(const QString& chave) {
  const QString k = chave.toLower();
  if (const auto c = colunasStatusSchalter().constFind(k); c != colunasStatusSchalter().constEnd()) {
    const QString s = statusImp();
    return m_codigo == 0 ? s.mid(c->Inicio, c->Tamanho) : QString();
  }
  if (const auto c = colunasEquipoSchalter().constFind(k); c != colunasEquipoSchalter().constEnd()) {
    const QString s = QString::fromLatin1(ecfStatusEquipo());
    return s.startsWith(QLatin1String("Erro")) ? QString() : s.mid(c->Inicio, c->Tamanho);
  }
  return {};
}

QDateTime TSchalterImp::DataHora() {
  const QString t = DataHoraSchalter();
  if (t.isEmpty()) return {};
  int tipo = 1;
  const QString segundos = QString::fromLatin1(ecfStatusCupom(tipo)).mid(15, 2);
  return QDateTime::fromString(t + segundos, QStringLiteral("dd/MM/yyyyhh:mmss"));
}

TStatusEcf TSchalterImp::Status() {
  TStatusEcf s;
  const int estado = inteiroSchalter(statusImp().mid(2, 3));
  s.Responde = estado != EstadoSchalter::SemResposta;
  s.CupomAberto = estado == EstadoSchalter::CupomAberto;
  s.FimDePapel = estado == EstadoSchalter::SemPapel;
  s.PoucoPapel = estado == EstadoSchalter::PoucoPapel;
  s.Erro = !s.Responde || s.FimDePapel;
  return s;
}

TRespostaEcf TSchalterImp::AbrirCupom(const QString& documentoConsumidor) {
  Q_UNUSED(documentoConsumidor);  // the model prints no consumer on the opening
  const int estado = inteiroSchalter(statusImp().mid(2, 3));
  if (estado == EstadoSchalter::SemResposta) return resposta(1);
  if (estado != EstadoSchalter::Livre && estado != EstadoSchalter::PoucoPapel) return resposta(3);
  return resposta(ecfImpCab(0));
}

TRespostaEcf TSchalterImp::VenderItem(const QString& codigo, const QString& descricao, const QString& aliquota,
                                      qint64 quantidade, qint64 unitario, qint64 desconto) {
  // The rate by its register (two digits); a rate given by its value is the
  // state's basic rate, which the terminal programs first.
  const int registrador = aliquota.size() == 2 ? inteiroSchalter(aliquota) : 1;
  QString inteiros, decimais, texto;
  Quantidade(double(quantidade) / 1000.0, inteiros, decimais, texto);
  const QByteArray c = latinSchalter(codigo.left(13)), d = latinSchalter(descricao), p = QByteArray::number(unitario);
  TRespostaEcf r;
  if (!texto.isEmpty()) {
    const QByteArray q = latinSchalter(texto);
    r = resposta(ecfVendaItem3d(c.constData(), d.constData(), q.constData(), p.constData(), registrador, "UN", "2"));
  } else {
    const QByteArray i = latinSchalter(inteiros), f = latinSchalter(decimais);
    r = resposta(ecfVenda_Item(c.constData(), d.constData(), i.constData(), f.constData(), p.constData(), registrador));
  }
  if (!r.Ok() || desconto <= 0) return r;
  return resposta(ecfDescItem(0, "Desconto", QByteArray::number(desconto).constData()));
}

TRespostaEcf TSchalterImp::FecharCupom(const QString& forma, qint64 valorPago, const QString& rodape) {
  const QByteArray r = latinSchalter(RegistradorForma(forma)), v = QByteArray::number(valorPago);
  TRespostaEcf resp = resposta(ecfPagamento(0, r.constData(), v.constData(), 3));
  if (!resp.Ok()) return resp;
  for (const QString& linha : rodape.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    const QByteArray l = latinSchalter(linha);
    ecfImpLinha(l.constData());
  }
  const QByteArray operador = latinSchalter(apelidoSchalter());
  return resposta(ecfFimTrans(operador.constData()));
}

TRespostaEcf TSchalterImp::CancelarCupom() {
  const QByteArray operador = latinSchalter(apelidoSchalter());
  if (Status().CupomAberto) return resposta(ecfCancVenda(operador.constData()));
  return resposta(ecfCancDoc(operador.constData()));
}

TRespostaEcf TSchalterImp::LeituraX() { return resposta(ecfLeituraX("")); }
TRespostaEcf TSchalterImp::ReducaoZ() { return resposta(ecfReducaoZ("")); }

TRespostaEcf TSchalterImp::MemoriaFiscalData(const QString& inicio, const QString& fim, const QString& tipo,
                                             bool emArquivo) {
  Q_UNUSED(tipo);  // the library has one kind of reading
  if (emArquivo) return {TResultadoEcf::NaoSuportado, m_codigo};
  if (!QDate::fromString(inicio, QStringLiteral("dd/MM/yyyy")).isValid() ||
      !QDate::fromString(fim, QStringLiteral("dd/MM/yyyy")).isValid())
    return resposta(2);
  const QByteArray i = latinSchalter(inicio), f = latinSchalter(fim);
  return resposta(ecfLeitMemFisc(i.constData(), f.constData()));
}

TRespostaEcf TSchalterImp::MemoriaFiscalReducao(const QString& inicio, const QString& fim, const QString& tipo,
                                                bool emArquivo) {
  Q_UNUSED(tipo);
  if (emArquivo) return {TResultadoEcf::NaoSuportado, m_codigo};
  const int de = inteiroSchalter(inicio), ate = inteiroSchalter(fim);
  if (de <= 0 || de > ate) return resposta(2);
  const QByteArray i = QByteArray::number(de), f = QByteArray::number(ate);
  return resposta(ecfLeitMemFisc(i.constData(), f.constData()));
}

TRespostaEcf TSchalterImp::AssinarArquivo(const QString& caminho) {
  return resposta(AssinarComChavesDaInstalacao(caminho) == 1 ? 0 : 3);
}

QDate TSchalterImp::DataMovimento() {
  return QDate::fromString(RetornaInformacao(QStringLiteral("datamovimento")), QStringLiteral("ddMMyyyy"));
}

TRespostaEcf TSchalterImp::RetiradaCaixa(qint64 valor) {
  if (valor <= 0) return resposta(2);
  ecfImpCab(0);
  const QByteArray v = QByteArray::number(valor);
  return resposta(ecfVendaItem78("SANGRIA", v.constData(), 1));
}

TRespostaEcf TSchalterImp::ReforcoCaixa(qint64 valor, const QString& forma) {
  Q_UNUSED(forma);  // the library takes the supply in cash
  if (valor <= 0) return resposta(2);
  ecfImpCab(0);
  const QByteArray v = QByteArray::number(valor);
  return resposta(ecfVendaItem78("SUPRIMENTO", v.constData(), 0));
}

TRespostaEcf TSchalterImp::AcionarGaveta() { return resposta(ecfAbreGaveta()); }
