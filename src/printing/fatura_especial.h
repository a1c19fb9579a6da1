// The complete service bill on plain A4 paper (`TFaturaEspecial`): the
// company block, the bill box, the bill table with the retained income tax,
// CSLL, PIS and COFINS and the net amount, the customer block, the amount in
// words, the document's services and the notes. A document with several
// titles prints one bill per title, each on its own page.
#pragma once

#include <QMap>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "printing/relatorio_layout.h"

struct TTituloFaturaEspecial {
  QString QrNumeroFatura, QrFatura, QrVencimento, QrValorFatura, QrExtenso;
  QString QrImposto, QrCSLL, QrPIS, QrCOFINS, QrLiquido;
};

class TFaturaEspecial : public TRelatorio {
  Q_OBJECT
public:
  explicit TFaturaEspecial(QWidget* parent = nullptr);
  ~TFaturaEspecial() override;

  QPixmap Imagem;
  QString QrDados, QrMensagem, QrCNPJ, QrNatureza, QRMemo1, Total;
  // The customer's record by lower-case column name, and its CPF or CNPJ.
  QMap<QString, QString> Cliente;
  QString CpfCnpj;
  // One bill per title.
  std::vector<TTituloFaturaEspecial> Titulos;
  // The services: description and total.
  std::vector<QStringList> Itens;

  int PrepararPaginas(QPainter& pintor) override;
  void PintarFolha(QPainter& pintor, int pagina) override;

private:
  // Lays one bill out (the currency labels and the country's rules).
  TLayoutRelatorio Monta(const TTituloFaturaEspecial& t, QMap<QString, QString>& valores) const;
  std::vector<std::unique_ptr<TMotorRelatorio>> m_motores;
  std::unique_ptr<TDadosTabelaRelatorio> m_dados;
  std::unique_ptr<TRelatorioLayout> m_figuras;
};
