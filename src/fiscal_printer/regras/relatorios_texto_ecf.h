// The short text reports the layer prints as management reports: the
// dispatch note of a register sale, the closing meter readings of the fuel
// nozzles, the restaurant tables still open and the DAVs issued on a day.
// Each gives the report's lines; the layer reads the rows and prints them.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct TItemNotaExpedicao {
  QString Descricao, Qtde, Codigo, Unidade;
  double PrecoVenda = 0, VlDesconto = 0, Total = 0;
};

struct TPagamentoNotaExpedicao {
  QString FormaPagamento;
  double ValorPrevisto = 0;
};

struct TNotaExpedicao {
  QString NomeEmpresa, Endereco1, Endereco2;
  QString Data, Hora;  // the working date and time as shown
  QString Moeda;
  int Decimais = 2;
  QString Vendedor, Numero, Cliente;
  double Total = 0;
  QList<TItemNotaExpedicao> Itens;
  QList<TPagamentoNotaExpedicao> Pagamentos;
};

// A 48-column line with the text (accents removed, cut to 48) centred by
// (48 - length) div 2 blanks in front.
QString CentralizarLinhaEcf(const QString& texto);
QStringList LinhasNotaExpedicao(const TNotaExpedicao& nota);

struct TBicoEncerrante {
  QString Tanque, BombaMecanica, Nome, Material, EncerranteInicial, EncerranteFinal, MarcaLitros;
};
// The framing alone when there is no nozzle.
QStringList LinhasEncerrantes(const QList<TBicoEncerrante>& bicos);

struct TMesaAberta {
  QString Mesa, Abertura, Valor;
};
QStringList LinhasMesasAbertas(const QList<TMesaAberta>& mesas);

struct TDavEmitido {
  QString NumeroPaf, Data, CupomFiscal;
  double Total = 0;
};
QStringList LinhasDavsEmitidos(const QList<TDavEmitido>& davs);
