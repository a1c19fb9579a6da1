// The tables a backup offers and a restore takes back: the fixed catalogue,
// the monthly event-log tables, and which rows a machine is offered.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

struct TLinhaBackup {
  QString Descricao;  // the text between "(" and ")"
  QString Tabela;     // lower case
  QChar Escopo;       // 'R' network database, 'L' the workstation's own
  bool Site = false;  // a table of the web site's database
};

// The catalogue's lines as stored ("(desc)   [TABLE]      @R  <C>").
const QStringList& LinhasCatalogoBackup();
// One line read into its parts (an empty table when the line has none).
TLinhaBackup LerLinhaBackup(const QString& linha);
// The catalogue read.
std::vector<TLinhaBackup> CatalogoBackup();

// The event-log name of a month: "lg" + MM + YYYY.
QString TabelaLogMensal(const QDate& data);
// The event-log rows of the 31 months stepped back by 31 days from the
// reference date, for the tables `existe` finds.
std::vector<TLinhaBackup> LinhasLogMensal(const QDate& referencia, const std::function<bool(const QString&)>& existe);

// A workstation (its address differs from the server's, which is known)
// is offered only its own local tables; its supervisor backs up and
// restores the network database too (a plain central server has no program
// of its own to do it).
bool SoTabelasLocais(const QString& ipLocal, const QString& ipServidor, bool supervisor = false);

// The rows offered, in catalogue order followed by the log rows: those of
// the machine's scope that `oferecer` accepts.
std::vector<TLinhaBackup> LinhasOferecidas(const std::vector<TLinhaBackup>& linhas, bool soLocais,
                                           const std::function<bool(const TLinhaBackup&)>& oferecer);
