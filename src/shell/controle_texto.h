// Small pieces shared by the lookup, help and configuration windows: the text
// of the edit control a lookup window fills (line edit, combo box, plain text
// edit or label), the connection a database name selects, a title bar in the
// theme colour and a read-only list grid.
#pragma once

#include <QString>

class QLabel;
class QTableWidget;
class QWidget;
class TConexao;

QString TextoDoControle(const QWidget* controle);
void DefinirTextoControle(QWidget* controle, const QString& texto);

// "tmp" the scratch connection, "varnellocal" the local one, any other name
// the network connection (none without the hub).
TConexao* ConexaoDoBanco(const QString& banco);
// A label painted as a title: the theme colour, white bold text made
// `aumento` points larger.
void PintarTitulo(QLabel* titulo, int aumento);
// A grid that only lists: whole rows selected one at a time, no row titles.
void PrepararGradeLista(QTableWidget* grade);
