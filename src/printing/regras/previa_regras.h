// The rules of the report previews: zooms, page ranges and file names.
#pragma once

#include <QString>

// The first zoom of the report preview for the screen width: 90, plus 10 at
// exactly 640, minus 10 at exactly 800, plus 15 above 800.
int ZoomInicialPrevia(int larguraTela);
// The zoom box's text as a zoom: its digits among the first 5 characters;
// 100 when there are none.
int LerZoomPrevia(const QString& texto);
// The zoom box's text for a zoom ("105 %").
QString TextoZoomPrevia(int zoom);
// The smallest zoom the page viewer takes.
constexpr int kZoomMinimoPrevia = 10;

// A page field read tolerantly: trimmed, the first ".", "/" or "*" taken
// out; 0 when it is not a whole number.
int LerPaginaPrevia(const QString& texto);
// A range the print and save panels accept: a start page of at least 1 and
// an end page not below it.
bool FaixaPaginasValida(int inicio, int fim);

// A typed file name with the kind's extension when it has none ("relat" ->
// "relat.pdf"; "x.pdf" and "x.txt" stay as typed).
QString NomeComExtensao(const QString& nome, const QString& extensao);

// The template preview's zoom factor (1 is the natural size): the buttons
// step it by 1, never below 0.25; a typed factor that is not a number is 100.
double ZoomModeloMais(double fator);
double ZoomModeloMenos(double fator);
double LerZoomModelo(const QString& texto);
