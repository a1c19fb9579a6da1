// The Urano 1EFC driver: the codes' texts, the coupon road of the layer,
// cash, clock and serial registers, and the driver interface over them.
#include "fiscal_printer/urano/urano_imp.h"

#include <QDir>
#include <QMap>
#include <QRegularExpression>

#include "fiscal_printer/apoio_cupom.h"
#include "fiscal_printer/cupom_fiscal.h"
#include "fiscal_printer/emulador/dll1efc3.h"
#include "fiscal_printer/emulador/fachada_ecf.h"
#include "fiscal_printer/emulador/sign_bema.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "fiscal_printer/pagamentos_cupom.h"
#include "platform/aplicacao.h"
#include "platform/banco.h"
#include "shared/mensagem.h"
#include "shared/dados/configuracao.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"

namespace {

// The codes the library answers and their texts; the codes without a word
// of their own are named by their group.
const QMap<int, QString>& textosUrano() {
  static const QMap<int, QString> textos = [] {
    QMap<int, QString> t;
    const auto faixa = [&t](int de, int ate, const char* grupo) {
      for (int c = de; c <= ate; ++c) t.insert(c, QString::fromUtf8(grupo) + QStringLiteral(" (%1).").arg(c));
    };
    faixa(4, 28, "Falha na comunicação com a impressora");
    for (const auto& [de, ate] : std::initializer_list<std::pair<int, int>>{
             {34, 45}, {47, 57}, {59, 59}, {61, 61}, {63, 63}, {65, 67}, {69, 78}, {80, 100}, {102, 111}, {117, 121},
             {124, 127}})
      faixa(de, ate, "Comando não executado pela impressora");
    const std::pair<int, const char*> proprios[] = {
        {0, "Comando OK!"},
        {1, "DLL já inicializada."},
        {2, "DLL não inicializada."},
        {3, "Falha no acesso a porta serial."},
        {8, "Impressora fora de linha, desligada ou desconectada."},
        {10, "Timeout na recepção da resposta da impressora."},
        {29, "Erro interno na comunicação com a impressora."},
        {33, "Comando OK!"},
        {34, "Cancelamento invalido"},
        {35, "Parametro invalido"},
        {36, "Aliquota nao carregada"},
        {52, "Comando fora de sequencia"},
        {55, "Cupom já totalizado"},
        {66, "Alíquota indiponível"},
        {78, "Registrador indisponível"},
        {87, "Falta Papel"},
        {88, "Avréscimo no subtotal inválido"},
        {93, "Índice de forma de pagamento inválido"},
        {94, "Forma de pagamento indisponível"},
        {109, "Número de vinculados  por cupom excedido"},
        {118, "Em período de venda"},
        {124, "Dia fechado"},
        {127, "Em documento vinculado"}};
    for (const auto& [c, texto] : proprios) t.insert(c, QString::fromUtf8(texto));
    return t;
  }();
  return textos;
}

// The digits of an amount with `casas` decimals, blank-padded to `largura`
// (never cut): 1.234,50 with two gives "123450".
QString digitosUrano(double valor, int casas, int largura = 0) {
  return RotinasTexto::SoNumeros(RotinasNumero::TextoSimples(valor, casas), largura);
}
QByteArray latinUrano(const QString& s) { return s.toLatin1(); }
int decimaisUrano() { return RotinasNumero::DecimaisConfigurados(); }
// A register's buffer: 25 blanks before the read.
QString lerRegistradorUrano(const char* numero, int& codigo) {
  QByteArray b(26, ' ');
  codigo = LeRegistrador(numero, b.data());
  return QString::fromLatin1(b.constData(), 25);
}

// The cash payment index: the local `formapag` row "DINHEIRO", else "00".
QString indiceDinheiroUrano() {
  if (!FormProceda) return QStringLiteral("00");
  const QString c = FormProceda
                        ->ValorSqlSeguro(QStringLiteral("select CodigoFormaPagamento from formapag where "
                                                        "Descricao='DINHEIRO' limit 1"),
                                         &FormProceda->VarnelLocal)
                        .trimmed();
  return c.isEmpty() ? QStringLiteral("00") : c;
}

}  // namespace

TUranoImp::TUranoImp() {
  if (!IdentidadeEcf().PortaEcf.isEmpty()) FachadaEcf::PortaConfigurada() = IdentidadeEcf().PortaEcf;
}

// ---------------------------------------------------------------------------
// The codes

void TUranoImp::TrataRetornoECF(int codigo, QString& texto) {
  const auto t = textosUrano().constFind(codigo);
  if (t != textosUrano().constEnd()) texto = *t;
}

bool TUranoImp::MostrarRetorno(int codigo, bool vermelho) {
  if (codigo == Urano1EfcSucesso) return true;
  QString texto = QStringLiteral("Retorno %1").arg(codigo);
  TrataRetornoECF(codigo, texto);
  MostrarMensagem(texto, QStringLiteral("Atenção"), QStringLiteral("OK"), 0,
                  vermelho ? CorMensagem::Vermelho : CorMensagem::Azul);
  return false;
}

QString TUranoImp::IndiceForma(const QString& forma) {
  const QString dois = forma.left(2);
  bool ok = false;
  const int n = dois.size() == 2 && dois[0].isDigit() && dois[1].isDigit() ? dois.toInt(&ok) : 0;
  return QStringLiteral("%1").arg(ok ? n : 0, 2, 10, QLatin1Char('0'));
}

QString TUranoImp::Quantidade(double qtde) {
  return RotinasNumero::TextoGeral(qtde).rightJustified(7, QLatin1Char('0'));
}

QString TUranoImp::Rodape(const QString& ultimaVenda, const QString& vendedor) {
  const QString versao = FormProceda ? FormProceda->VersaoPaf.Text : QString();
  return (QStringLiteral("Numero:") + ultimaVenda).leftJustified(48) +
         (QStringLiteral("Vendedor:") + vendedor).leftJustified(48) +
         QStringLiteral("Varnel - Gestao Comercial  www.varnel.com.br").leftJustified(48) +
         QStringLiteral("Frente de Caixa - Versao ") + versao + QString(19, QLatin1Char(' '));
}

int TUranoImp::guardar(int codigo) {
  m_codigo = codigo;
  RetornoEcf = codigo;
  return codigo;
}

TRespostaEcf TUranoImp::resposta(int codigo) {
  guardar(codigo);
  TRespostaEcf r;
  r.Codigo = codigo;
  r.Resultado = codigo == Urano1EfcSucesso       ? TResultadoEcf::Ok
                : codigo >= 0 && codigo <= 29    ? TResultadoEcf::SemResposta
                : codigo == 35                   ? TResultadoEcf::ParametroInvalido
                                                 : TResultadoEcf::Recusado;
  return r;
}

// ---------------------------------------------------------------------------
// The operations of the layer

bool TUranoImp::AbreCupom() {
  if (GrImpFiscal) GrImpFiscal->InicializaPorta(QStringLiteral("Abrir Cupom"));
  if (!MostrarRetorno(guardar(ImprimeCabecalho()))) throw EAbort{};
  QString coo = RetornaInformacao(QStringLiteral("coo"));
  if (!coo.isEmpty()) {
    NumeroCupomFiscal = coo;
    if (FormProceda) FormProceda->CupomFiscal.Text = coo;
  }
  return true;
}

bool TUranoImp::ImprimaItem(const QString& codigo, const QString& codigoFabricante, const QString& descricao,
                            const QString& sitTrib, const QString& codigoFiscal, const QString& unidade, double qtde,
                            double precoVenda, double desconto) {
  const QString item = (usecodigofabricante && !codigoFabricante.isEmpty() ? codigoFabricante : codigo).left(13);
  QString aliquota = codigoFiscal;
  if (aliquota.isEmpty()) aliquota = CodigoFiscalDaSituacao(sitTrib).value_or(QString());
  if (aliquota.isEmpty()) aliquota = QStringLiteral("8");
  const QString preco = QString::number(digitosUrano(precoVenda, 2).toLongLong());
  const QByteArray c = latinUrano(item.rightJustified(13, QLatin1Char('0'))),
                   d = latinUrano(descricao.left(62).leftJustified(62)), q = latinUrano(Quantidade(qtde)),
                   p = latinUrano(preco), a = latinUrano(aliquota), u = latinUrano(unidade);
  const int r = guardar(VendaItem(c.constData(), d.constData(), q.constData(), p.constData(), a.constData(),
                                  u.constData(), "1"));
  if (!MostrarRetorno(r)) return false;
  if (desconto > 0) {
    const QByteArray v = latinUrano(digitosUrano(desconto * qtde, 2, 10));
    DescontoItem("0", "Desconto", v.constData());
  }
  return true;
}

void TUranoImp::CancelaItemUrano(const QString& item) {
  const QByteArray i = latinUrano(item);
  if (!MostrarRetorno(guardar(CancelaItem("..........................", i.constData())))) throw EAbort{};
}

void TUranoImp::FecharCupomUrano(const QString& cliente, const QString& vendedor, const QStringList& formasDadas,
                                 const QString& ultimaVenda, double desconto, const QString& codigoFormaPadrao) {
  Q_UNUSED(cliente);
  QStringList formas = formasDadas.mid(0, 4);
  while (formas.size() < 4) formas << QString();
  const int casas = decimaisUrano();
  // 1.
  bool algumaForma = false;
  for (const QString& f : formas) algumaForma = algumaForma || !f.isEmpty();
  if (algumaForma) CarregarPagamentosCupom();
  const double pagos = PagamentosCupom[0] + PagamentosCupom[1] + PagamentosCupom[2] + PagamentosCupom[3];
  // 2. The exchange credit under the default form.
  if ((pagos <= 0 || ValorTroca > 0) && !codigoFormaPadrao.isEmpty()) {
    const QByteArray i = latinUrano(IndiceForma(codigoFormaPadrao)), v = latinUrano(digitosUrano(ValorTroca, casas, 10));
    MostrarRetorno(guardar(Pagamento(i.constData(), "         ", v.constData(), "0")));
  }
  // 3.
  if (desconto > 0) {
    const QByteArray v = latinUrano(digitosUrano(desconto, 2, 10));
    MostrarRetorno(guardar(DescontoSubtotal("0", "DESCONTO", v.constData())));
  }
  // 4.
  static const char* const kDescricoes[4] = {"         ", "       ", "      ", "      "};
  for (int n = 0; n < 4; ++n) {
    if (PagamentosCupom[size_t(n)] <= 0) continue;
    const QByteArray i = latinUrano(IndiceForma(formas[n])),
                     v = latinUrano(digitosUrano(PagamentosCupom[size_t(n)], casas, 10));
    MostrarRetorno(guardar(Pagamento(i.constData(), kDescricoes[n], v.constData(), "0")), n == 3);
  }
  // 5.
  const QByteArray rodape = latinUrano(Rodape(ultimaVenda, vendedor));
  guardar(Propaganda("0", rodape.constData()));
  // 6. and 7.
  MostrarRetorno(guardar(FechaCupom("OPERADOR")), true);
  if (ExisteGaveta) MostrarRetorno(guardar(AbreGaveta()), true);
  // 8. and 9.
  if (GrImpFiscal) GrImpFiscal->GravaGrandeTotal();
  AvancaLinhas("07");
}

void TUranoImp::cancelaCupomAberto() {
  const QByteArray porta = latinUrano(IdentidadeEcf().PortaEcf);
  InicializaDLL(porta.constData());
  if (!MostrarRetorno(guardar(CancelaVenda("4")))) throw EAbort{};
}

QString TUranoImp::Data() {
  int codigo = 0;
  const QString d = lerRegistradorUrano(RegistradorUrano::Data, codigo);
  guardar(codigo);
  return d;
}

QString TUranoImp::Hora() {
  int codigo = 0;
  const QString h = lerRegistradorUrano(RegistradorUrano::Hora, codigo);
  guardar(codigo);
  return h;
}

QString TUranoImp::Serial() {
  const QByteArray porta = latinUrano(IdentidadeEcf().PortaEcf);
  InicializaDLL(porta.constData());
  int codigo = 0;
  const QString s = lerRegistradorUrano(RegistradorUrano::Serie, codigo);
  guardar(codigo);
  return s;
}

bool TUranoImp::naoVinculado(const char* tipo, const QString& finalidade, double valor, int casasPagamento,
                             const QString& indice) {
  const QByteArray f = latinUrano(finalidade), v = latinUrano(digitosUrano(valor, decimaisUrano(), 5)),
                   vp = latinUrano(digitosUrano(valor, casasPagamento, 5)), i = latinUrano(indice);
  // A document the printer refused is not told done.
  bool ok = guardar(EmiteNaoVinculado(tipo, f.constData(), v.constData())) == Urano1EfcSucesso;
  ok = guardar(Pagamento(i.constData(), "", vp.constData(), "1")) == Urano1EfcSucesso && ok;
  return guardar(FechaCupom("OPERADOR")) == Urano1EfcSucesso && ok;
}

bool TUranoImp::Suprimento(const QString& finalidade, const QString& valor) {
  const double v = RotinasNumero::TextoParaValor(valor);
  return naoVinculado("02", finalidade, v, decimaisUrano(), indiceDinheiroUrano());
}

bool TUranoImp::Sangria(const QString& finalidade, const QString& valor) {
  const double v = RotinasNumero::TextoParaValor(valor);
  return naoVinculado("01", finalidade, v, 2, indiceDinheiroUrano());
}

// ---------------------------------------------------------------------------
// The driver interface

TRespostaEcf TUranoImp::AbrePorta(const QString& porta) {
  const QByteArray p = latinUrano(porta);
  return resposta(InicializaDLL(p.constData()));
}

QString TUranoImp::registrador(const char* numero) {
  int codigo = 0;
  const QString r = lerRegistradorUrano(numero, codigo);
  guardar(codigo);
  return codigo == Urano1EfcSucesso ? r.trimmed() : QString();
}

QString TUranoImp::PegaNumeroSerie() { return registrador(RegistradorUrano::Serie); }

QString TUranoImp::RetornaInformacao(const QString& chave) {
  namespace R = RegistradorUrano;
  static const QMap<QString, const char*> kRegistradores{
      {QStringLiteral("coo"), R::Coo},        {QStringLiteral("ccf"), R::Ccf},
      {QStringLiteral("gnf"), R::Gnf},        {QStringLiteral("cdc"), R::Cdc},
      {QStringLiteral("crz"), R::Crz},        {QStringLiteral("cro"), R::Cro},
      {QStringLiteral("cer"), R::Cer},        {QStringLiteral("gt"), R::GrandeTotal},
      {QStringLiteral("numfab"), R::NumeroFabricacao}, {QStringLiteral("marcaecf"), R::Marca},
      {QStringLiteral("modeloecf"), R::Modelo}, {QStringLiteral("tipoecf"), R::Tipo},
      {QStringLiteral("numerousuario"), R::NumeroUsuario}, {QStringLiteral("datamovimento"), R::DataMovimento},
      {QStringLiteral("cupomaberto"), R::CupomAberto}, {QStringLiteral("papel"), R::Papel}};
  const char* numero = kRegistradores.value(chave.toLower(), nullptr);
  return numero ? registrador(numero) : QString();
}

QDateTime TUranoImp::DataHora() {
  const QString d = registrador(RegistradorUrano::Data);
  if (d.isEmpty()) return {};
  const QString h = registrador(RegistradorUrano::Hora);
  return QDateTime::fromString(d + QLatin1Char(' ') + h, QStringLiteral("dd/MM/yyyy hh:mm:ss"));
}

TStatusEcf TUranoImp::Status() {
  TStatusEcf s;
  const QString papel = registrador(RegistradorUrano::Papel);
  s.Responde = m_codigo == Urano1EfcSucesso;
  if (!s.Responde) {
    s.Erro = true;
    return s;
  }
  s.PoucoPapel = papel.toInt() >= 1;
  s.FimDePapel = papel.toInt() == 2;
  s.CupomAberto = registrador(RegistradorUrano::CupomAberto) == QLatin1String("1");
  s.Erro = s.FimDePapel;
  return s;
}

TRespostaEcf TUranoImp::AbrirCupom(const QString& documentoConsumidor) {
  Q_UNUSED(documentoConsumidor);  // the model prints no consumer on the opening
  return resposta(ImprimeCabecalho());
}

TRespostaEcf TUranoImp::VenderItem(const QString& codigo, const QString& descricao, const QString& aliquota,
                                   qint64 quantidade, qint64 unitario, qint64 desconto) {
  const QByteArray c = latinUrano(codigo.left(13).rightJustified(13, QLatin1Char('0'))),
                   d = latinUrano(descricao.left(62).leftJustified(62)),
                   q = latinUrano(Quantidade(double(quantidade) / 1000.0)), p = QByteArray::number(unitario),
                   a = latinUrano(aliquota);
  const TRespostaEcf r =
      resposta(VendaItem(c.constData(), d.constData(), q.constData(), p.constData(), a.constData(), "UN", "1"));
  if (!r.Ok() || desconto <= 0) return r;
  return resposta(DescontoItem("0", "Desconto", QByteArray::number(desconto).constData()));
}

TRespostaEcf TUranoImp::FecharCupom(const QString& forma, qint64 valorPago, const QString& rodape) {
  const QByteArray i = latinUrano(IndiceForma(forma)), v = QByteArray::number(valorPago),
                   r = latinUrano(rodape.left(48 * 4));
  TRespostaEcf resp = resposta(Pagamento(i.constData(), "         ", v.constData(), "0"));
  if (!resp.Ok()) return resp;
  if (!rodape.isEmpty()) Propaganda("0", r.constData());
  return resposta(FechaCupom("OPERADOR"));
}

TRespostaEcf TUranoImp::CancelarCupom() { return resposta(CancelaCupom("1", "OPERADOR")); }
TRespostaEcf TUranoImp::LeituraX() { return resposta(Relatorio_XZ("0")); }
TRespostaEcf TUranoImp::ReducaoZ() { return resposta(Relatorio_XZ("1")); }

TRespostaEcf TUranoImp::MemoriaFiscalData(const QString& inicio, const QString& fim, const QString& tipo,
                                          bool emArquivo) {
  Q_UNUSED(tipo);  // the library has one kind of reading
  const QByteArray i = latinUrano(inicio), f = latinUrano(fim);
  if (!emArquivo) return resposta(LeituraMF(i.constData(), f.constData()));
  const QByteArray c = QDir(Dll1efc3Pasta()).filePath(QStringLiteral("retorno.txt")).toLocal8Bit();
  return resposta(LeituraMemoriaFiscal("1", i.constData(), f.constData(), c.constData()));
}

TRespostaEcf TUranoImp::MemoriaFiscalReducao(const QString& inicio, const QString& fim, const QString& tipo,
                                             bool emArquivo) {
  Q_UNUSED(tipo);
  const QByteArray i = latinUrano(inicio.rightJustified(4, QLatin1Char('0'))),
                   f = latinUrano(fim.rightJustified(4, QLatin1Char('0')));
  const QByteArray c =
      emArquivo ? QDir(Dll1efc3Pasta()).filePath(QStringLiteral("retorno.txt")).toLocal8Bit() : QByteArray();
  return resposta(LeituraMemoriaFiscal("2", i.constData(), f.constData(), c.constData()));
}

TRespostaEcf TUranoImp::AssinarArquivo(const QString& caminho) {
  return resposta(AssinarComChavesDaInstalacao(caminho) == 1 ? Urano1EfcSucesso : 52);
}

QDate TUranoImp::DataMovimento() {
  return QDate::fromString(registrador(RegistradorUrano::DataMovimento), QStringLiteral("ddMMyyyy"));
}

TRespostaEcf TUranoImp::RetiradaCaixa(qint64 valor) {
  const QByteArray v = QByteArray::number(valor);
  TRespostaEcf r = resposta(EmiteNaoVinculado("01", "", v.constData()));
  if (!r.Ok()) return r;
  r = resposta(Pagamento("00", "", v.constData(), "1"));
  const TRespostaEcf fim = resposta(FechaCupom("OPERADOR"));
  return r.Ok() ? fim : r;
}

TRespostaEcf TUranoImp::ReforcoCaixa(qint64 valor, const QString& forma) {
  const QByteArray v = QByteArray::number(valor), i = latinUrano(IndiceForma(forma));
  TRespostaEcf r = resposta(EmiteNaoVinculado("02", "", v.constData()));
  if (!r.Ok()) return r;
  r = resposta(Pagamento(i.constData(), "", v.constData(), "1"));
  const TRespostaEcf fim = resposta(FechaCupom("OPERADOR"));
  return r.Ok() ? fim : r;
}

TRespostaEcf TUranoImp::AcionarGaveta() { return resposta(AbreGaveta()); }
