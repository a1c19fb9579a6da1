// The printed forms of the collection: the dunning letter (`TCartaCobranca`)
// and the debt-composition instrument of a renegotiation
// (`TFormularioParcelamento`). Both are A4 portrait pages of text blocks and
// a table of titles or instalments (the report data `Parcela`) with its
// total, flowing over as many pages as they need.
#pragma once

#include <QDate>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/impressora_relatorio.h"

class QFont;
class QRectF;
enum class TConteudoCelula;

// One row of the table (a listed title, or an instalment of the plan).
struct TLinhaFormularioCobranca {
  QString Documento, Banco, Cheque;
  QDate Vencimento;
  double Valor = 0;
};

class TFormularioCobranca : public TRelatorio {
  Q_OBJECT
public:
  explicit TFormularioCobranca(QWidget* parent = nullptr);
  QPixmap Imagem;
  std::vector<TLinhaFormularioCobranca> Linhas;
  // "SUM(Parcela.Valor)", to the centavo.
  double TotalReceber() const { return Soma(Linhas); }
  static double Soma(const std::vector<TLinhaFormularioCobranca>& linhas);
  // Every text the last layout printed, in order (headings, cells, totals,
  // paragraphs).
  QStringList TextosImpressos() const;

  int PrepararPaginas(QPainter& pintor) override;
  void PintarFolha(QPainter& pintor, int pagina) override;

protected:
  enum class Papel { Texto, Negrito, Titulo, Cabecalho, Linha, Total, Assinatura, Quebra };
  struct Bloco {
    Papel Tipo;
    QStringList Textos;  // one text, or the cells of a table line
    double Altura = 0;
  };
  // The blocks of the form, top to bottom.
  virtual std::vector<Bloco> Montar() const = 0;
  static std::vector<Bloco> Tabela(const std::vector<TLinhaFormularioCobranca>& linhas, const QStringList& cabecalho,
                                   const QString& rotuloTotal);

private:
  // The cells of a block whose top is at `y`, and what each prints.
  std::vector<QRectF> Celulas(const Bloco& b, double y) const;
  static QFont Fonte(const Bloco& b);
  static QString TextoCelula(const Bloco& b, int celula);
  static TConteudoCelula ConteudoCelula(const Bloco& b, int celula);
  static Qt::Alignment AlinhamentoCelula(const Bloco& b, int celula);
  std::vector<Bloco> m_blocos;
  std::vector<std::vector<size_t>> m_paginas;
  std::vector<double> m_colunas;  // the table's column widths
  double m_largura = 0;           // the text width of the page
};

// One addressee of a letter run: his name, address line and titles.
struct TDestinatarioCarta {
  QString QrDevedor, QrEndereco;
  std::vector<TLinhaFormularioCobranca> Linhas;
};

class TCartaCobranca : public TFormularioCobranca {
  Q_OBJECT
public:
  explicit TCartaCobranca(QWidget* parent = nullptr);
  QString QrTipoCarta, QrData, QrTexto1, QrTexto2, QrRemetente, QrEnderecoRemetente, QrCidade, QrCep, QrTelefone,
      QrEmail;
  bool ComTabela = true;  // letter 4 prints no table of titles and no total
  // One letter per addressee, each from the top of a page, listing only
  // that addressee's titles.
  std::vector<TDestinatarioCarta> Destinatarios;

protected:
  std::vector<Bloco> Montar() const override;
};

class TFormularioParcelamento : public TFormularioCobranca {
  Q_OBJECT
public:
  explicit TFormularioParcelamento(QWidget* parent = nullptr);
  QString Titulo = QStringLiteral("Instrumento Particular de Composição de Dívida");
  QString QrCredor, QrEnderecoCredor, QrCnpjCredor, QrDevedor, QrEnderecoDevedor, QrCnpjDevedor, QrOrigemDebito,
      QrPagamento, QrData, QrAssCredor, QrAssDevedor;

protected:
  std::vector<Bloco> Montar() const override;
};

// The forms of the last print (kept while the preview shows them).
extern QPointer<TCartaCobranca> CartaCobranca;
extern QPointer<TFormularioParcelamento> FormularioParcelamento;
