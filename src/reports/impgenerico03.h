// The record-card list on A4 portrait: the second engine's heading on top of
// every page (logo, three titles, "Página:"/"Data:"/"Hora:"/"Versão:"), and
// for each row of the data a block of a set height holding label/value pairs
// placed freely (a label `Lb<nn>` and a value `Db<nn>` each at its own left,
// top and width in report pixels from the band's left; the value's field
// named in its hint) with a dash-dot line along its bottom; under the last
// block an optional summary of labels and sums on light yellow.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <initializer_list>
#include <vector>

#include "platform/impressora_relatorio.h"
#include "reports/generico01.h"

class QLabel;
class TConsulta;

class TImpGenerico03 : public TRelatorio {
  Q_OBJECT
public:
  explicit TImpGenerico03(QWidget* parent = nullptr);

  QLabel* Imagem;
  QLabel* TituloPrincipal;
  QLabel* TituloSecundario;
  QLabel* TituloTerciario;
  // The data walked from its first row (set by the caller for one print).
  TConsulta* Dados = nullptr;
  // Height of each row's band (report pixels, 96 per inch).
  int AlturaBanda = 20;

  // Pair n (from 1): label and value, created on first use. Geometry is
  // taken from the widgets (x = left, y = top, width); a value prints when
  // its hint names a field.
  QLabel* Lb(int n);
  QLabel* Db(int n);
  // Sets pair n in one call: the label's caption, left and width, the
  // value's field, left and width, both at `topo`.
  void DefinirPar(int n, const QString& rotulo, int esquerdaRotulo, int larguraRotulo, const QString& campo,
                  int esquerdaCampo, int larguraCampo, int topo);
  // Sets pairs 1, 2, ... from a table, in its order.
  struct Par {
    const char* Rotulo;  // UTF-8
    int EsquerdaRotulo, LarguraRotulo;
    const char* Campo;
    int EsquerdaCampo, LarguraCampo, Topo;
  };
  void DefinirPares(std::initializer_list<Par> pares);

  // The summary under the last band: labels at their left, and sums of a
  // field at their left and width.
  bool Sumario = false;
  struct Total {
    QString Rotulo;
    int Esquerda = 0;
    QString Campo;  // empty: the label alone
    int Largura = 90;
  };
  std::vector<Total> Totais;

  // Back to the blank template (portrait, no pairs, no summary): every
  // user of the shared template starts with it.
  void Limpar();

  int PrepararPaginas(QPainter& pintor) override;
  void PintarFolha(QPainter& pintor, int pagina) override;
  int LinhasPorFolha() const { return m_porFolha; }

private:
  std::vector<std::pair<QLabel*, QLabel*>> m_pares;
  int m_porFolha = 1, m_linhas = 0;
  double m_escala = 1;
  TCabecalhoLista m_cabecalho;
};

// Created on demand by `CriarImpGenerico03()` and kept (the preview may
// still show its pages after the caller returned).
extern QPointer<TImpGenerico03> ImpGenerico03;
TImpGenerico03& CriarImpGenerico03();
