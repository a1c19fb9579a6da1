#include "finance/regras/boleto_cnab.h"

#include <QHash>

namespace CnabCampos {

QString Data6(const QDate& data) {
  return data.isValid() ? data.toString(QStringLiteral("ddMMyy")) : Zeros(6);
}

QString Data8(const QDate& data) {
  return data.isValid() ? data.toString(QStringLiteral("ddMMyyyy")) : Zeros(8);
}

QString CodigoInscricao(TTipoInscricao tipo) {
  switch (tipo) {
    case tiPessoaFisica: return QStringLiteral("01");
    case tiPessoaJuridica: return QStringLiteral("02");
    default: return QStringLiteral("03");
  }
}

TTipoInscricao TipoInscricaoDoCodigo(const QString& codigo) {
  if (codigo == QLatin1String("01")) return tiPessoaFisica;
  if (codigo == QLatin1String("02")) return tiPessoaJuridica;
  return tiOutro;
}

namespace {

bool soDigitosCnab(const QString& texto) {
  if (texto.isEmpty()) return false;
  for (QChar c : texto)
    if (c.unicode() < '0' || c.unicode() > '9') return false;
  return true;
}

}  // namespace

QDate LerData(const QString& texto) {
  if (soDigitosCnab(texto) && texto.size() == 6) {
    const int yy = texto.mid(4, 2).toInt();
    const QDate d(yy > 69 ? 1900 + yy : 2000 + yy, texto.mid(2, 2).toInt(), texto.left(2).toInt());
    if (d.isValid()) return d;
  }
  throw ErroBoleto(QStringLiteral("'%1' não é uma data válida").arg(texto));
}

QDate LerDataOpcional(const QString& texto) {
  if (texto.trimmed().isEmpty() || texto == QLatin1String("000000")) return {};
  return LerData(texto);
}

TMoedaBoleto LerValor(const QString& texto) {
  const QString t = texto.trimmed();
  if (!soDigitosCnab(t)) throw ErroConversaoBoleto(texto);
  return double(t.toLongLong()) / 100.0;
}

int LerCodigo(const QString& texto) {
  const QString t = texto.trimmed();
  if (!soDigitosCnab(t)) throw ErroConversaoBoleto(texto);
  return t.toInt();
}

QString TextoDoCodigo(const QString& codigo, const QHash<int, QString>& textos) {
  if (codigo == QLatin1String("  ")) return QString();
  return textos.value(LerCodigo(codigo));
}

void ConfereTitulos(const TRLBRemessa& remessa) {
  if (remessa.Titulos.Count() == 0) throw ErroBoleto(QStringLiteral("Não há títulos para gerar remessa"));
}

void ConfereRetornoVazio(const QStringList& linhas) {
  if (linhas.isEmpty()) throw ErroBoleto(QStringLiteral("O retorno está vazio. Não há dados para processar"));
}

void ConfereBancoDoTitulo(const TRLBTitulo& titulo, const QString& codigo, const QString& nome) {
  if (CampoN(titulo.Banco().Codigo(), 3) != codigo)
    throw ErroBoleto(QStringLiteral("Titulo não pertence ao banco %1 - %2").arg(codigo, nome));
}

QString Trailer400(int sequencia) { return QStringLiteral("9") + Brancos(393) + Numero(sequencia, 6); }

bool Remessa400(TRLBRemessa& remessa, QStringList& linhas, const QString& codigo, const QString& nome,
                const std::function<QString(const TRLBTitulo& primeiro)>& cabecalho,
                const std::function<QString(const TRLBTitulo& titulo, int sequencia)>& detalhe) {
  linhas.clear();
  ConfereTitulos(remessa);
  const int n = remessa.Titulos.Count();
  linhas << cabecalho(*remessa.Titulos.Items(0));
  for (int i = 0; i < n; ++i) {
    const TRLBTitulo& t = *remessa.Titulos.Items(i);
    ConfereBancoDoTitulo(t, codigo, nome);
    linhas << detalhe(t, i + 2);
  }
  linhas << Trailer400(n + 2);
  return true;
}

bool LerRetornoPorLargura(TRLBRemessa& remessa, const QStringList& linhas, const QString& recusa240,
                          const std::function<void()>& ler400) {
  remessa.Titulos.Clear();
  ConfereRetornoVazio(linhas);
  const qsizetype largura = linhas.first().size();
  if (largura == 240) {
    if (!recusa240.isEmpty()) throw ErroBoleto(recusa240);
    remessa.LayoutArquivo = laCNAB240;
  } else if (largura == 400) {
    remessa.LayoutArquivo = laCNAB400;
    ler400();
  } else {
    remessa.LayoutArquivo = laOutro;
    throw ErroBoleto(QStringLiteral("Tamanho de registro inválido: %1").arg(largura));
  }
  return true;
}

void ConfereLargura400(TRLBRemessa& remessa, const QStringList& linhas) {
  if (linhas.first().size() != 400) {
    remessa.LayoutArquivo = laOutro;
    throw ErroBoleto(
        QStringLiteral("Tamanho de registro diferente de 400 bytes. Tamanho = %1 bytes").arg(linhas.first().size()));
  }
  remessa.LayoutArquivo = laCNAB400;
}

void LerRetorno400(const Retorno400& banco, TRLBRemessa& remessa, const QStringList& linhas,
                   const std::function<void(const QString& linha, TRLBTitulo& titulo)>& detalhe) {
  const QString& h = linhas.first();
  if (!h.startsWith(QLatin1String("02RETORNO01COBRANCA")))
    throw ErroBoleto(remessa.NomeArquivo + QStringLiteral(" não é um arquivo de retorno de cobrança") +
                     banco.SufixoIdentidade);
  if (Pos(h, 77, 79) != banco.Codigo)
    throw ErroBoleto(QStringLiteral("Este não é um retorno de cobrança do banco %1 - %2").arg(banco.Codigo, banco.Nome));
  const QString cedente = Pos(h, 47, 76).trimmed();
  remessa.DataArquivo = LerData(Pos(h, 95, 100));
  const QString numero = Pos(h, banco.NumeroDe, banco.NumeroAte).trimmed();
  if (!soDigitosCnab(numero)) throw ErroConversaoBoleto(numero);
  remessa.NumeroArquivo = numero.toInt();
  for (int i = 1; i + 1 < linhas.size(); ++i) {
    const QString l = linhas.at(i).leftJustified(400, QLatin1Char(' '));
    if (!l.startsWith(QLatin1Char('1'))) continue;
    // A fresh title per detail: nothing of the one before carries over.
    TRLBTitulo t;
    t.Cedente.ContaBancaria.Banco.SetCodigo(banco.Codigo);
    t.Cedente.Nome = cedente;
    detalhe(l, t);
    remessa.Titulos.AdicionarCopia(t);
  }
}

}  // namespace CnabCampos
