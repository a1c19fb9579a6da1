// What the movement notes drawn from named controls share: a control's text
// placed as a field (as a value, so brackets print as typed; a hidden
// control prints nothing), the controls' texts handed to the layout, and
// the company block beside the logo.
#pragma once

#include "printing/relatorio_layout.h"

class QLabel;

TCampoRelatorio CampoRotuloNota(const QLabel* rotulo, int left, int top, int width, double tamanho = 8,
                                bool negrito = false, Qt::Alignment alinhamento = Qt::AlignLeft,
                                const QString& fonte = QString());
// A named label of a note form (its text in UTF-8).
QLabel* RotuloNota(QWidget* pai, const char* nome, const char* texto = "");
// Every QLabel child of the report by its name.
void ValoresRotulosNota(TRelatorioLayout& relatorio);
// The logo (89 × 65 at 6, 6) and the company's name and two lines centred
// in `largura` at `esquerda`.
void EmpresaRotulosNota(TRelatorioLayout& relatorio, TBandaRelatorio& banda, const QLabel* imagem,
                        const QLabel* empresa, const QLabel* dados, const QLabel* mensagem, int esquerda = 104,
                        int largura = 450);
