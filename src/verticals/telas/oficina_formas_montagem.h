// How the workshop forms lay their bands out: named controls that take the
// caption the fill routine gave them and are left out when it hid them,
// rules and frames, and the blocks several forms share (the order block,
// the item heading and lines, the signature strip with the total box).
#pragma once

#include "verticals/telas/oficina_formas.h"

struct MontagemForma {
  TFormaOficina& f;
  int largura;
  TBandaRelatorio* b = nullptr;
  // Where the block being laid sits in its band.
  int topo = 0, esquerda = 0;

  TBandaRelatorio& banda(TipoBandaRelatorio tipo, const QString& nome, int altura);
  // A label (its value kept apart, so a value is never read as an expression).
  TCampoRelatorio* rot(const QString& nome, int x, int y, int w, const QString& texto, double tamanho = 8,
                       bool negrito = false, Qt::Alignment alinhamento = Qt::AlignLeft, int h = 16);
  TCampoRelatorio* memo(const QString& nome, int x, int y, int w, int h, const QString& texto, double tamanho = 8,
                        bool negrito = false);
  void linha(int x, int y, int w);
  void vertical(int x, int y, int h);
  void moldura(const QString& nome, int x, int y, int w, int h, int espessura = 1);
  void figura(const QString& nome, int x, int y, int w, int h, const QPixmap& p);
  static int larguraTexto(const QString& texto, double tamanho = 8);
  QString os(const char* campo) const;

  struct BlocoOrdem {
    QString Numero = QStringLiteral("Número:");
    double TamanhoNumero = 9;
    QString Emissao = QStringLiteral("Emissão:");
    QString Defeito = QStringLiteral("Defeito Reclamado:");
    bool LogoMini = true, Versao = false, Descricao = true, Previsao = true, Concluido = false, Contato = true;
  };
  void blocoOrdem(const QString& sufixo, const BlocoOrdem& o);
  void cabecalhoItens(int y, bool fabrica);
  void itens(bool fabrica, const QString& nomeBanda);
  void tira(int y, const RegrasImpressaoOs::TotaisNota* totais, bool soLegenda, bool logo);
};
