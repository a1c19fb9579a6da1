#include "tabelas/regras/figuras_tabela.h"

#include <QStringList>

bool EhBitmap(const QString& arquivo) { return arquivo.toUpper().contains(QLatin1String(".BMP")); }

QString NomeFiguraRapida(int numero) {
  if (numero < 0) return QLatin1Char('-') + QString::number(-numero).rightJustified(2, QLatin1Char('0'));
  return QString::number(numero).rightJustified(3, QLatin1Char('0'));
}

bool TabelaDeSimboloDental(const QString& tabela) {
  static const QStringList tabelas = {QStringLiteral("procede"), QStringLiteral("motivo"),
                                      QStringLiteral("anomalia"), QStringLiteral("periapic"),
                                      QStringLiteral("outros"),  QStringLiteral("orgaodt"),
                                      QStringLiteral("periodonto")};
  return tabelas.contains(tabela.toLower());
}

QString TituloEscolhaFigura(const QString& tabela) {
  return TabelaDeSimboloDental(tabela) ? QStringLiteral("Escolha o Símbolo que será associado a Ocorrência Dentária")
                                       : QStringLiteral("Escolha a Figura do Registro");
}

QString FiltroEscolhaFigura() {
  return QStringLiteral(
      "Imagens (*.png *.jpg *.jpeg *.bmp);;PNG Image File (*.png);;JPEG Image File (*.jpg *.jpeg);;Bitmaps (*.bmp)");
}

bool TabelaDeImagemRapida(const QString& tabela) {
  const QString t = tabela.toLower();
  return t == QLatin1String("grupo") || t == QLatin1String("kit");
}

bool ColunaDeSaldo(const QString& coluna) {
  static const QStringList colunas = {QStringLiteral("SALDO"), QStringLiteral("SALDONAOCONCILIADO"),
                                      QStringLiteral("SALDOREALCOMLIMITE"), QStringLiteral("SALDOFUTUROCOMLIMITE"),
                                      QStringLiteral("SALDOREALIZADO")};
  return colunas.contains(coluna.toUpper());
}

TCorCelula CoresDaCelula(const TCelulaTabela& c) {
  TCorCelula cor;
  // The dataset counts its rows from 1: the grid's second row is the first even one.
  if ((c.Linha + 1) % 2 == 0) cor.Fundo = kCorLinhaPar;
  if (c.SelecionadaComFoco) cor = {kCorSelecionada, kCorPreta};
  if (c.SomenteLeitura) cor = {kCorSomenteLeitura, kCorPreta};
  if (c.Tabela.compare(QLatin1String("saldo"), Qt::CaseInsensitive) == 0) {
    if (c.SaldoDaLinha >= 0) cor.Texto = kCorVerde;
    if (ColunaDeSaldo(c.Coluna)) cor.Texto = c.Valor >= 0 ? kCorVerde : kCorVermelha;
    if (c.SelecionadaComFoco) cor = {kCorSelecionada, kCorPreta};
  }
  return cor;
}
