// How the movement form sets itself up for each document kind of its kind
// list: code, tables (live and history), print key and title, the side label,
// the beginning of the window caption and the caption of the party column.
#pragma once

#include <QString>
#include <QStringList>

struct NotaDoTipo {
  QStringList Legendas;        // captions of the kind list (the second: alternate vocabulary)
  QString Codigo;              // `venda.tipo`; empty when the caption sets none
  bool TabelasOs = false;      // `os`/`osdet` (history `oshst`/`osdethst`), else `venda`/`vendadet`
  QString TituloFixo;          // print title; empty with `TituloConfig` or none
  QString TituloConfig;        // column of the company configuration giving the title
  QString Lateral;             // side label, lines separated by "\n"
  QString InicioCaption;       // beginning of the window caption; empty: the caption + " (Qtde Itens="
  QString RotuloCliente;       // caption of the party column; empty: hidden
  QString DireitoVer;          // right that offers the kind
};

// The kind of a caption; null for a caption with no setup of its own.
const NotaDoTipo* NotaPorLegenda(const QString& legenda);
// Every kind, in the order of the kind list.
const QList<NotaDoTipo>& NotasMovimento();

// Header and item tables of a caption, live or history.
struct TabelasNota {
  QString Movimento, Itens;
};
TabelasNota TabelasDaNota(const QString& legenda, bool historico);
// The print key: the caption, the first caption of a pair.
QString ChaveImpressaoDe(const QString& legenda);
// The window caption's beginning.
QString InicioCaptionDe(const QString& legenda);

// The print titles of the company configuration.
struct TitulosConfig {
  QString Venda, Compra, Orcamento, OrdemServico, EntInterna, SaiInterna, Pedido, DevCliente, DevFornecedor;
};
// The print title of a caption; nullopt-like empty flag `definido` false when
// the kind leaves the previous title.
struct TituloNota {
  bool Definido = false;
  QString Texto;
};
TituloNota TituloDaNota(const QString& legenda, const TitulosConfig& config);
