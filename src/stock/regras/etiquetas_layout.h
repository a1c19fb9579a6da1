// The label layouts as geometry: the elements of one label band in report
// units (96 to the inch), each reading a column of the slot table
// `codbarra`, arranged from the workstation's label settings and the label
// window's options. "Genérica" and "Vários Preços" are computed from the
// settings; the "JetForm" sheets are fixed and only moved, footed and
// switched by them.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "stock/regras/etiquetas.h"

namespace RegrasEtiquetas {

// The options of the label window that reach the layouts.
struct TOpcoesEtiqueta {
  bool CodigoFabrica = false;   // `CkCodigoFabrica`: factory code printed and encoded
  bool Local = false;           // `CkLocal`: location in place of the factory code
  bool Linha = false;           // `CkLinha`: dashed line between label rows
  bool SemPreco = false;        // `CkSemPreco`
  bool PrecoAcima = true, PrecoAbaixo = true;
  bool MostrarExtra = true;     // `CKMostrarExtra`: hides the top part of "JetForm - 2 Linhas"
  int Fonte = 7, FontePreco = 7;
  std::array<QString, 4> Legendas{QStringLiteral("Preço de Venda"), QStringLiteral("Preço Promoção"),
                                  QStringLiteral("Preço de Revenda"), QStringLiteral("Promoção de Revenda")};
  std::array<int, 4> Parcelas{1, 1, 1, 1};
  bool I25 = false;             // "Genérica" in Interleaved 2 of 5
  bool Teste = false;           // the settings' sample sheet
};

enum class TTipoElementoEtiqueta { Texto, Memo, Barras };

struct TElementoEtiqueta {
  TTipoElementoEtiqueta Tipo = TTipoElementoEtiqueta::Texto;
  QString Nome;   // the component's name
  int Left = 0, Top = 0, Width = 0, Height = 0;
  QString Campo;  // the slot-table column it reads (empty: `Texto`)
  QString Texto;
  QString Mascara;        // "R$#,##0.00", "#,##0.00", "numero" (plain number)
  QString Sufixo;         // added after the value
  int Linha25 = 0;        // 1 or 2: that line of a description cut at 25
  double Pontos = 7;
  bool Direita = false, Girado = false, I25 = false, Visivel = true;
  // Hidden in a band whose slot (this column) has no description.
  QString OcultoSemDescricao;
};

struct TFolhaEtiqueta {
  QString Nome;  // the layout form ("TImpCodigoBarra", "TImpCodigoBarra1" ...)
  // Page margins in report units.
  int MargemEsquerda = 19, MargemTopo = 19, MargemDireita = 19, MargemInferior = 4;
  double AlturaPaginaMm = 0;  // 0: the paper's
  int LarguraBanda = 756, AlturaBanda = 88;
  int AlturaEntreLinhas = 0;  // the band after each label row
  QString TextoEntreLinhas;
  int AlturaRodape = 0;
  std::vector<TElementoEtiqueta> Elementos;
  TElementoEtiqueta* Elemento(const QString& nome);
};

// Millimetres in report units.
int MmParaUnidades(double mm);

TFolhaEtiqueta FolhaGenerica(const TConfigEtiqueta& c, const TOpcoesEtiqueta& o);
TFolhaEtiqueta FolhaVariosPrecos(const TConfigEtiqueta& c, const TOpcoesEtiqueta& o);
// "JetForm - 2 Linhas" and "JetForm - 3 Linhas".
TFolhaEtiqueta FolhaJetLinhas(const QString& tipo, const TConfigEtiqueta& c, const TOpcoesEtiqueta& o);
TFolhaEtiqueta FolhaJet2Colunas(const TConfigEtiqueta& c, const TOpcoesEtiqueta& o);
TFolhaEtiqueta FolhaJet3LinhasII(const TConfigEtiqueta& c, const TOpcoesEtiqueta& o);
TFolhaEtiqueta FolhaJet3LinhasGrade(const TConfigEtiqueta& c);
TFolhaEtiqueta FolhaJet3BarrasGrade(const TConfigEtiqueta& c);
// The layout of a label type; `ok` false for a type no layout knows.
TFolhaEtiqueta FolhaDoTipo(const QString& tipo, const TConfigEtiqueta& c, const TOpcoesEtiqueta& o, bool* ok);

// The text an element shows for a value read from its column.
QString TextoElemento(const TElementoEtiqueta& e, const QString& valor);

}  // namespace RegrasEtiquetas
