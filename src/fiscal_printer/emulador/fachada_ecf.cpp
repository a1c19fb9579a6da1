#include "fiscal_printer/emulador/fachada_ecf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <cstring>

#include "fiscal_printer/emulador/ecf_emulada.h"

namespace FachadaEcf {

QString& PortaConfigurada() {
  static QString p = QStringLiteral("Emul");
  return p;
}

bool porta() {
  TEcfEmulada& e = EcfEmulada();
  return e.Conectada() || e.Conectar(PortaConfigurada());
}

void registrar(QStringList& destino, const char* funcao, std::initializer_list<const char*> argumentos) {
  QStringList a;
  for (const char* x : argumentos) a << QString::fromLatin1(x);
  destino << QLatin1String(funcao) + QLatin1Char(':') + a.join(QLatin1Char('|'));
}

void escrever(char* buffer, int tamanho, const QString& texto) {
  const QByteArray b = texto.toLatin1().leftJustified(tamanho, ' ', true);
  std::memcpy(buffer, b.constData(), size_t(tamanho));
}

QString zeros(qint64 n, int largura) { return QStringLiteral("%1").arg(n, largura, 10, QLatin1Char('0')).right(largura); }

qint64 valor(const char* texto) {
  QString t = QString::fromLatin1(texto).trimmed();
  t.remove(QLatin1Char('.'));
  if (t.contains(QLatin1Char(','))) {
    const QStringList p = t.split(QLatin1Char(','));
    bool ok1 = false, ok2 = false;
    const qint64 inteiro = p.value(0).isEmpty() ? 0 : p.value(0).toLongLong(&ok1);
    const qint64 fracao = p.value(1).leftJustified(2, QLatin1Char('0'), true).toLongLong(&ok2);
    if ((!ok1 && !p.value(0).isEmpty()) || !ok2) return -1;
    return inteiro * 100 + fracao;
  }
  bool ok = false;
  const qint64 v = t.toLongLong(&ok);
  return ok ? v : -1;
}

QDate data(const char* texto) {
  const QString t = QString::fromLatin1(texto).trimmed();
  QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
  if (!d.isValid() && t.size() == 8) d = QDate::fromString(t, QStringLiteral("ddMMyyyy"));
  if (!d.isValid()) d = QDate::fromString(t, QStringLiteral("ddMMyy")).addYears(100);
  return d;
}

QString moeda(qint64 v) {
  QString inteiro = QString::number(qAbs(v) / 100);
  for (int i = int(inteiro.size()) - 3; i > 0; i -= 3) inteiro.insert(i, QLatin1Char('.'));
  return (v < 0 ? QStringLiteral("-") : QString()) + inteiro + QLatin1Char(',') + zeros(qAbs(v) % 100, 2);
}

QString linhaRelatorio(const QString& rotulo, const QString& valor, int coluna) {
  return rotulo.leftJustified(coluna - 2, QLatin1Char('.'), true) + QLatin1Char(':') + valor;
}

bool gravarLinhas(const QString& caminho, const QStringList& linhas) {
  QDir().mkpath(QFileInfo(caminho).absolutePath());
  QFile f(caminho);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  for (const QString& l : linhas) f.write(l.toLatin1() + "\r\n");
  return true;
}

bool ItemVendido(const char* codigo, const char* descricao, const char* aliquota, const char* tipoQuantidade,
                 const char* quantidade, int casas, const char* valorUnitario, TItemEcf& item) {
  const QString tipo = QString::fromLatin1(tipoQuantidade);
  QString q = QString::fromLatin1(quantidade).trimmed();
  // A fractional quantity without a comma is given in thousandths ("750").
  const bool milesimos = tipo == QLatin1String("F") && !q.contains(QLatin1Char(','));
  q.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
  bool ok = false;
  double qtde = q.toDouble(&ok);
  if (milesimos) qtde /= 1000.0;
  // The unit price to the thousandth, as the printer takes it: kept with
  // three decimals when the third is not zero (a fuel's price), else in
  // centavos.
  QString p = QString::fromLatin1(valorUnitario).trimmed();
  bool okPreco = false;
  double preco = 0;
  if (p.contains(QLatin1Char(','))) {
    preco = p.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&okPreco) * 1000.0;
  } else {
    // Fewer than two decimals are taken as two.
    const int decimais = qMax(casas, 2);
    preco = double(p.toLongLong(&okPreco));
    for (int i = 3; i < decimais; ++i) preco /= 10.0;
    for (int i = decimais; i < 3; ++i) preco *= 10.0;
  }
  if (!ok || !okPreco || preco < 0 || (tipo != QLatin1String("I") && tipo != QLatin1String("F"))) return false;
  const qint64 milesimosPreco = qint64(preco + 0.5);
  const bool tresCasas = milesimosPreco % 10 != 0;
  item = TItemEcf{QString::fromLatin1(codigo),     QString::fromLatin1(descricao),
                  QString::fromLatin1(aliquota),   qint64(qtde * 1000 + 0.5),
                  tresCasas ? milesimosPreco : milesimosPreco / 10,
                  0,
                  false,
                  tresCasas ? 3 : 2};
  if (item.Aliquota.size() == 4 && item.Aliquota.at(0).isDigit()) item.Aliquota.prepend(QLatin1Char('T'));
  // The one-letter exempt, substitution and non-taxed codes.
  if (item.Aliquota == QLatin1String("I") || item.Aliquota == QLatin1String("F") || item.Aliquota == QLatin1String("N"))
    item.Aliquota += item.Aliquota;
  if (item.Aliquota.size() == 2 && item.Aliquota.at(0).isDigit() && item.Aliquota.at(1).isDigit()) {
    const QString a = EcfEmulada().Aliquotas().value(item.Aliquota.toInt() - 1);
    item.Aliquota = a.isEmpty() ? QStringLiteral("T") + item.Aliquota
                                : (a.startsWith(QLatin1Char('S')) ? a : QStringLiteral("T") + a);
  }
  return true;
}

bool DescontoDoItem(const char* tipo, const char* desconto, TItemEcf& item) {
  if (QByteArray(desconto).trimmed().isEmpty()) return true;
  const qint64 quanto = valor(desconto);
  if (quanto < 0) return false;
  const QByteArray t = QByteArray(tipo).trimmed();
  if (t == "%")
    item.Desconto = EcfEmulada().ValorBruto(item) * quanto / 10000;
  else if (t.isEmpty() || t == "$")
    item.Desconto = quanto;
  else
    return false;
  return true;
}

QString FormaDoCodigo(const char* forma) {
  const QString t = QString::fromLatin1(forma).trimmed();
  bool numero = false;
  const int n = t.toInt(&numero);
  if (!numero) return t;
  const QStringList formas = EcfEmulada().FormasPagamento();
  return n <= 0 ? formas.value(0) : formas.value(n - 1, t);
}

qint64 DigitosEmCentavos(const char* digitos, int casas) {
  const QByteArray t = QByteArray(digitos).trimmed();
  if (t.isEmpty() || casas < 0) return -1;
  for (char c : t)
    if (c < '0' || c > '9') return -1;
  qint64 v = t.toLongLong();
  for (int i = casas; i > 2; --i) v /= 10;
  for (int i = casas; i < 2; ++i) v *= 10;
  return v;
}

int PagamentoIniciandoFechamento(const QString& forma, qint64 quanto, TCodigoVendor codigo) {
  if (quanto <= 0) return -2;
  if (!porta()) return codigo(false);
  TEcfEmulada& e = EcfEmulada();
  if (e.Estado() == TEstadoCupom::Vendendo && !e.IniciarFechamento(0)) return codigo(false);
  return codigo(e.Pagar(forma, quanto));
}

int IniciarFechamento(const char* acrescimoDesconto, const char* tipo, const char* v, TCodigoVendor codigo) {
  const qint64 quanto = valor(v);
  if (quanto < 0 || std::strlen(tipo) != 1) return -2;
  if (!porta()) return codigo(false);
  TEcfEmulada& e = EcfEmulada();
  qint64 desconto = 0;
  if (acrescimoDesconto[0] == 'D' || acrescimoDesconto[0] == 'd')
    desconto = tipo[0] == '%' ? e.TotalCupom() * quanto / 10000 : quanto;
  return codigo(e.IniciarFechamento(desconto));
}

int Pagamento(const char* forma, const char* v, TCodigoVendor codigo) {
  const qint64 quanto = valor(v);
  if (quanto <= 0) return -2;
  if (!porta()) return codigo(false);
  return codigo(EcfEmulada().Pagar(QString::fromLatin1(forma).trimmed(), quanto));
}

int Sangria(const char* v, TCodigoVendor codigo) {
  const qint64 quanto = valor(v);
  if (quanto <= 0) return -2;
  if (!porta()) return codigo(false);
  return codigo(EcfEmulada().Sangria(quanto));
}

int Suprimento(const char* v, const char* forma, TCodigoVendor codigo) {
  const qint64 quanto = valor(v);
  if (quanto <= 0 || std::strlen(forma) > 16) return -2;
  if (!porta()) return codigo(false);
  return codigo(EcfEmulada().Suprimento(quanto, QString::fromLatin1(forma).trimmed()));
}

int CancelarItem(const char* item, TCodigoVendor codigo) {
  bool ok = false;
  const int posicao = QString::fromLatin1(item).trimmed().toInt(&ok);
  if (!ok || std::strlen(item) > 3) return -2;
  if (!porta()) return codigo(false);
  return codigo(EcfEmulada().CancelarItem(posicao));
}

int AbrirVinculado(const char* forma, const char* v, const char* coo, TCodigoVendor codigo) {
  const qint64 quanto = QByteArray(v).trimmed().isEmpty()
                            ? EcfEmulada().PagoNaForma(QString::fromLatin1(forma).trimmed())
                            : valor(v);
  if (std::strlen(forma) == 0 || quanto < 0) return -2;
  if (!porta()) return codigo(false);
  return codigo(EcfEmulada().AbrirVinculado(QString::fromLatin1(forma).trimmed(), quanto,
                                            QString::fromLatin1(coo).trimmed()));
}

int UsarVinculado(const char* texto, TCodigoVendor codigo) {
  if (!porta()) return codigo(false);
  QString t = QString::fromLatin1(texto);
  t.remove(QLatin1Char('\r'));
  if (t.endsWith(QLatin1Char('\n'))) t.chop(1);
  return codigo(EcfEmulada().UsarVinculado(t));
}

int Comando(bool (TEcfEmulada::*comando)(), TCodigoVendor codigo) {
  if (!porta()) return codigo(false);
  return codigo((EcfEmulada().*comando)());
}

int Consulta(const char* nome, TCodigoVendor codigo) {
  if (!porta()) return codigo(false);
  return EcfEmulada().Perguntar(QLatin1String(nome)) ? 1 : codigo(false);
}

QStringList Memoria(const char* inicio, const char* fim, bool porData) {
  if (!porta()) return {};
  TEcfEmulada& e = EcfEmulada();
  if (porData) return e.LeituraMemoriaFiscal(data(inicio), data(fim));
  return e.LeituraMemoriaFiscal(QString::fromLatin1(inicio).trimmed().toInt(), QString::fromLatin1(fim).trimmed().toInt());
}

int EstadoImpressora(int& ack, int& st1, int& st2, TCodigoVendor codigo) {
  ack = st1 = st2 = 0;
  const int r = Consulta("VerificaEstadoImpressora", codigo);
  if (r != 1) return r;
  const TEcfEmulada& e = EcfEmulada();
  ack = 6;
  st1 = e.St1(true);
  st2 = e.St2();
  return 1;
}

int RetornoImpressora(int& ack, int& st1, int& st2) {
  ack = st1 = st2 = 0;
  TEcfEmulada& e = EcfEmulada();
  if (e.SemResposta() || !porta()) return 0;
  ack = 6;
  st1 = e.St1();
  st2 = e.St2();
  return 1;
}

int DataHoraImpressora(char* dataTexto, char* hora, TCodigoVendor codigo) {
  const int r = Consulta("DataHoraImpressora", codigo);
  if (r != 1) return r;
  const QDateTime agora = EcfEmulada().Agora();
  escrever(dataTexto, 6, agora.toString(QStringLiteral("ddMMyy")));
  escrever(hora, 6, agora.toString(QStringLiteral("hhmmss")));
  return 1;
}

int RelatorioGerencial(const char* texto, TCodigoVendor codigo) {
  if (!porta()) return codigo(false);
  return codigo(EcfEmulada().RelatorioGerencial(QString::fromLatin1(texto).remove(QLatin1Char('\r'))));
}

int CooDoDia(char* inicial, char* final, TCodigoVendor codigo) {
  const int r = Consulta("COO", codigo);
  if (r != 1) return r;
  const TEcfEmulada& e = EcfEmulada();
  const QList<TReducaoEcf> memoria = e.MemoriaFiscal();
  escrever(inicial, 6, zeros(memoria.isEmpty() ? 1 : memoria.last().CooFinal + 1, 6));
  escrever(final, 6, zeros(e.Coo(), 6));
  return 1;
}

int CodigoComum(bool ok, int aliquota, int recusa) {
  const TEcfEmulada& e = EcfEmulada();
  if (e.CodigoForcado()) return e.CodigoForcado();
  if (e.SemResposta() || !e.Conectada()) return 0;
  if (ok) return 1;
  if (e.St2() & StatusEcf::AliquotaNaoProgramada) return aliquota;
  if (e.St2() & StatusEcf::TipoParametroInvalido) return -2;
  return recusa;
}

namespace {

const TReducaoEcf* ultimaReducao(const QList<TReducaoEcf>& memoria) {
  return memoria.isEmpty() ? nullptr : &memoria.last();
}

QString dataEmissao(const TReducaoEcf* z) {
  return z ? z->DataMovimento.toString(QStringLiteral("dd/MM/yyyy")) : QStringLiteral("00/00/00");
}

}  // namespace

QStringList RelatorioAnalitico(const TEcfEmulada& e) {
  const QList<TReducaoEcf> memoria = e.MemoriaFiscal();
  const TReducaoEcf* z = ultimaReducao(memoria);
  QStringList l{QStringLiteral("Relatório Tipo 60 Analítico"),
                linhaRelatorio(QStringLiteral("Data de emissão"), dataEmissao(z)),
                linhaRelatorio(QStringLiteral("Número de série"), e.NumeroFabricacao)};
  qint64 iss = 0;
  QMap<QString, qint64> icms;
  if (z) {
    for (auto t = z->Totais.cbegin(); t != z->Totais.cend(); ++t) {
      if (t.key().startsWith(QLatin1Char('S')))
        iss += t.value();
      else if (t.key().startsWith(QLatin1Char('T')))
        icms[t.key().mid(1)] += t.value();
    }
  }
  for (auto t = icms.cbegin(); t != icms.cend(); ++t) l << linhaRelatorio(t.key(), moeda(t.value()));
  const auto total = [&](const char* chave) { return z ? z->Totais.value(QLatin1String(chave), 0) : 0; };
  l << linhaRelatorio(QStringLiteral("I"), moeda(total("II"))) << linhaRelatorio(QStringLiteral("F"), moeda(total("FF")))
    << linhaRelatorio(QStringLiteral("N"), moeda(total("NN"))) << linhaRelatorio(QStringLiteral("ISS"), moeda(iss))
    << linhaRelatorio(QStringLiteral("Cancelamentos"), moeda(z ? z->Cancelamentos : 0))
    << linhaRelatorio(QStringLiteral("Descontos"), moeda(z ? z->Descontos : 0));
  return l;
}

QStringList RelatorioMestre(const TEcfEmulada& e, const TEstiloTipo60& estilo) {
  const QList<TReducaoEcf> memoria = e.MemoriaFiscal();
  const TReducaoEcf* z = ultimaReducao(memoria);
  QStringList l{QStringLiteral("Relatório Tipo 60 Mestre"),
                linhaRelatorio(QStringLiteral("Data de emissão"), dataEmissao(z)),
                linhaRelatorio(QStringLiteral("Número de série"), e.NumeroFabricacao),
                linhaRelatorio(QStringLiteral("Totalizador geral"), moeda(z ? z->GrandeTotal : e.GrandeTotal())),
                linhaRelatorio(QStringLiteral("Venda Bruta"), moeda(z ? z->VendaBruta : 0), estilo.ColunaVendaBruta),
                linhaRelatorio(QStringLiteral("Contador de reduções"), zeros(z ? z->Crz : 0, 4)),
                linhaRelatorio(QString::fromUtf8(estilo.Reinicio), zeros(z ? z->Cro : e.Cro(), 4)),
                linhaRelatorio(QStringLiteral("COO inicial"), zeros(z ? z->CooInicial : 0, 6), estilo.ColunaCoo),
                linhaRelatorio(QStringLiteral("COO final"), zeros(z ? z->CooFinal : 0, 6), estilo.ColunaCoo)};
  if (estilo.ColunaEquipamento > 0)
    l << linhaRelatorio(QStringLiteral("Número do equipamento"), zeros(e.NumeroUsuario.toLongLong(), 3),
                        estilo.ColunaEquipamento);
  return l;
}

QStringList RelatorioMapaResumo(const TEcfEmulada& e) {
  const QList<TReducaoEcf> memoria = e.MemoriaFiscal();
  const TReducaoEcf* z = ultimaReducao(memoria);
  QStringList l{QStringLiteral("Mapa Resumo MFD"), linhaRelatorio(QStringLiteral("Data do movimento"), dataEmissao(z)),
                linhaRelatorio(QStringLiteral("Número de série"), e.NumeroFabricacao),
                linhaRelatorio(QStringLiteral("CRZ"), zeros(z ? z->Crz : 0, 4)),
                linhaRelatorio(QStringLiteral("CRO"), zeros(z ? z->Cro : e.Cro(), 4)),
                linhaRelatorio(QStringLiteral("COO inicial"), zeros(z ? z->CooInicial : 0, 6)),
                linhaRelatorio(QStringLiteral("COO final"), zeros(z ? z->CooFinal : 0, 6)),
                linhaRelatorio(QStringLiteral("Venda bruta"), moeda(z ? z->VendaBruta : 0)),
                linhaRelatorio(QStringLiteral("Cancelamentos"), moeda(z ? z->Cancelamentos : 0)),
                linhaRelatorio(QStringLiteral("Descontos"), moeda(z ? z->Descontos : 0))};
  if (z)
    for (auto t = z->Totais.cbegin(); t != z->Totais.cend(); ++t) l << linhaRelatorio(t.key(), moeda(t.value()));
  l << linhaRelatorio(QStringLiteral("Grande total"), moeda(z ? z->GrandeTotal : e.GrandeTotal()));
  return l;
}

}  // namespace FachadaEcf
