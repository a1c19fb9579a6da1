// Moving closed records between the live tables and their history twins:
// for the area and direction chosen, the kinds ticked, the period and the
// company, the condition the rows are chosen by and the tables copied, in
// order. Every step copies the chosen rows and removes them from where
// they were.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

enum class PaginaArquivo { Financeiro, Estoque, Caixa, Producao, Dental };

struct TPassoArquivo {
  QString Aviso;    // the notice while the rows are copied
  QString Origem;   // the table the rows leave
  QString Destino;  // the table they go to
  // The rows' own condition when it is not the move's (the lines of the
  // production orders chosen).
  QString Condicao{};
};

struct TPlanoArquivo {
  // The refusal when no kind of the page is ticked (the move is not run).
  QString Recusa;
  QString Condicao;
  QString Operacao;  // "Arquivamento" or "Ativamento", for the event log
  QString Inicio, Fim, Sucesso;
  std::vector<TPassoArquivo> Passos;
};

// The kinds each page lists, in the order of its check list.
QStringList TiposArquivo(PaginaArquivo pagina);

// The move of a page: `trazer` brings rows back from history; `marcados`
// the kinds ticked; `empresa` (when not empty) restricts every table to
// that company.
TPlanoArquivo PlanoArquivamento(PaginaArquivo pagina, bool trazer, const QStringList& marcados, const QDate& inicio,
                                const QDate& fim, const QString& empresa);
