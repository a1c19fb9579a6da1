// The workshop's printed forms of a service order or quote: the open note
// on a short page, the double notes and the warranty certificate on
// Letter, the warranty service order with its stub, the raw-material note,
// the A4 note of a concluded service and the two-sided technical order.
// Each form is made for one print: the screen's fill routine copies the
// order into it (`Doc`) and sets its named controls (`Texto`, `Oculto`),
// then the shared print entry lays it out, previews or prints it. The
// form's own before-print rules (the customer block, the description's
// place, the raw-material prices) run as the page is laid out.
#pragma once

#include <QHash>
#include <QPixmap>
#include <QSet>
#include <QSizeF>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

#include "printing/relatorio_layout.h"
#include "verticals/regras/impressao_os.h"

struct TBandaRelatorio;

class TFormaOficina : public TRelatorioLayout {
  Q_OBJECT
public:
  TFormaOficina(const QString& nome, QSizeF papelMm, QWidget* parent = nullptr);

  RegrasImpressaoOs::TDocumentoOs Doc;
  // Captions given to named controls, and controls not printed.
  QHash<QString, QString> Texto;
  QSet<QString> Oculto;
  // Heights given to named controls (report units).
  QHash<QString, int> Altura;
  // The company logo of the heading (`Imagem`, `Imagem1`).
  QPixmap Imagem;
  // The page, in millimetres (the open note's grows with the check-in block).
  QSizeF PapelMm;

  // The small logo of the program's folder ("bmp/logorminiatura.bmp").
  static QPixmap LogoMiniatura();
  // The caption a control prints: the one given, else its design text.
  QString Legenda(const QString& nome, const QString& padrao) const { return Texto.value(nome, padrao); }

  // The item band's price rule: a line whose sale price is zero shows
  // neither the price nor its total.
  bool RegraPreco = true;
  // The total box's captions and values (the fill routines' totals rule).
  RegrasImpressaoOs::TotaisNota Totais;

  int PrepararPaginas(QPainter& pintor) override;

  // The item columns the item bands read, and a line's value as printed.
  static const QStringList& CamposItens();
  static QString ValorItem(const RegrasImpressaoOs::Campos& item, const QString& campo);

protected:
  // The form's bands, laid out from the order and the controls' state.
  virtual void Montar() = 0;
  void Margens(double topo, double inferior, double esquerda, double direita);
  int LarguraUtil() const;
  std::function<bool(TBandaRelatorio&)> RegraDePreco();
  // The detail rows of the item bands.
  void DefinirItens(const std::vector<RegrasImpressaoOs::Campos>& itens, const QStringList& campos,
                    const std::function<QString(const RegrasImpressaoOs::Campos&, const QString&)>& valor);
  std::unique_ptr<TDadosTabelaRelatorio> m_itens;
  int m_contador = 0;
  friend struct MontagemForma;
};

// "Serviço Aberto", "Serviço Aberto sem Linhas" and "Recibo de Entrega".
class TNotaA5LetterAberto : public TFormaOficina {
  Q_OBJECT
public:
  explicit TNotaA5LetterAberto(QWidget* parent = nullptr);
  // The vehicle check-in block (the vehicle workshop's open note).
  bool Checagem = false;
  // The ruled box's lines (`QrDefeito`), and its height factor.
  QStringList QrDefeito;
  bool QrDefeitoVisivel = true;

protected:
  void Montar() override;
};

class TA5MateriaPrima : public TFormaOficina {
  Q_OBJECT
public:
  explicit TA5MateriaPrima(QWidget* parent = nullptr);

protected:
  void Montar() override;
};

// The four two-copy notes share one layout with their differences.
class TNotaA5Dupla : public TFormaOficina {
  Q_OBJECT
public:
  enum class Modelo { Linhas, SemLinha, Produto, Dupla2 };
  explicit TNotaA5Dupla(QWidget* parent = nullptr, Modelo modelo = Modelo::Linhas);
  const Modelo Tipo;

protected:
  void Montar() override;
};

class TNotaA5DuplaSemLinha : public TNotaA5Dupla {
  Q_OBJECT
public:
  explicit TNotaA5DuplaSemLinha(QWidget* parent = nullptr) : TNotaA5Dupla(parent, Modelo::SemLinha) {}
};

class TNotaA5DuplaProduto : public TNotaA5Dupla {
  Q_OBJECT
public:
  explicit TNotaA5DuplaProduto(QWidget* parent = nullptr) : TNotaA5Dupla(parent, Modelo::Produto) {}
};

class TNotaA5Dupla2 : public TNotaA5Dupla {
  Q_OBJECT
public:
  explicit TNotaA5Dupla2(QWidget* parent = nullptr) : TNotaA5Dupla(parent, Modelo::Dupla2) {}
};

class TPrintGarantia : public TFormaOficina {
  Q_OBJECT
public:
  explicit TPrintGarantia(QWidget* parent = nullptr);

protected:
  void Montar() override;
};

class TPrintCce : public TFormaOficina {
  Q_OBJECT
public:
  explicit TPrintCce(QWidget* parent = nullptr);

protected:
  void Montar() override;
};

// The A4 note of a concluded service (report `PrNotaSimplesA4`).
class TNotaSimplesA4Oficina : public TFormaOficina {
  Q_OBJECT
public:
  explicit TNotaSimplesA4Oficina(QWidget* parent = nullptr);
  TRelatorio* PrNotaSimplesA4 = this;
  // The order's company heading (`CabecalhoEmpresa`).
  QString EmpresaVenda, QrDados, QrMensagem;
  // The option "servicoimprimerazaosocial": the registered customer by legal name.
  bool RazaoSocial = false;

protected:
  void Montar() override;
};

// The two-sided technical order: a front and a back page to complete by hand.
class TOsFrenteVerso : public QWidget {
  Q_OBJECT
public:
  explicit TOsFrenteVerso(QWidget* parent = nullptr);
  ~TOsFrenteVerso() override;
  QString QrNomeCliente, QrDefeitoReclamado, QrEquipamento, QrModelo, QrSerie, QrNumero, QrData, QrCidadeEstado, QrCNPJ;
  QPixmap ImagemFrente, ImagemVerso;
  RegrasImpressaoOs::Campos Cliente;
  std::unique_ptr<TFormaOficina> PrFrente, PrVerso;
};
