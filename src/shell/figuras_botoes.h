// The button picture stores: four hidden forms that live for the whole run
// and hold every picture of the program's image buttons. Pictures come in
// pairs, "<name>0" at rest and "<name>1" under the mouse; a screen copies
// the pair of each of its buttons when it is built. Editions give the
// program their look (a skin) by copying their own pictures over the shared
// slots: the sub-menu bar follows the active system, the workshop and the
// optical modules replace the toolbar and register pictures, and the
// workshop's kind of equipment decides its equipment-register button.
#pragma once

#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <QStringList>

// One stored picture and its hint.
struct TFigura {
  QPixmap Picture;
  QString Hint;
};

// A store of picture slots by name. A slot's picture is drawn the first time
// it is asked for (or copied into another store): a start draws only the
// pictures its first screens show.
class TLojaFiguras : public QObject {
  Q_OBJECT
public:
  explicit TLojaFiguras(const QString& nome, QObject* parent = nullptr);

  // The slot of that name; a missing one answers an empty slot.
  const TFigura& Slot(const QString& nome) const;
  TFigura& Slot(const QString& nome);
  QPixmap Figura(const QString& nome) const { return Slot(nome).Picture; }
  QString Dica(const QString& nome) const { return Slot(nome).Hint; }
  bool Existe(const QString& nome) const { return m_slots.contains(nome); }
  QStringList Nomes() const { return m_slots.keys(); }

  // Copies the picture of slot `origem` of `de` into slot `destino`.
  void Copiar(const QString& destino, const TLojaFiguras& de, const QString& origem);
  // The same for the pair: `destino`0/1 from `origem`0/1.
  void CopiarPar(const QString& destino, const TLojaFiguras& de, const QString& origem);

protected:
  // Creates the pairs (or single pictures) of the names with their drawn
  // pictures: each name has its own.
  void CriarPares(const QStringList& nomes);
  void CriarFiguras(const QStringList& nomes);

private:
  // How a slot's picture is still to be drawn.
  enum class Desenho { Feito, DoPar, DeFundo };
  struct TSlot {
    TFigura Figura;
    Desenho Falta = Desenho::Feito;
  };
  // The slot with its picture drawn.
  TFigura& pronto(const QString& nome, TSlot& slot) const;
  mutable QHash<QString, TSlot> m_slots;
};

// The register, main-menu and sub-menu pictures.
class TBotoes : public TLojaFiguras {
  Q_OBJECT
public:
  explicit TBotoes(QObject* parent = nullptr);
  ~TBotoes() override;
  // The twelve buttons of the sub-menu bar (active pairs "Bt32Az<button>").
  static const QStringList& BotoesSubMenu();
  // The source pair of a sub-menu button in an edition set ("Az", "Mv", "Mr",
  // "Lm", "Of", "Ot").
  static QString FonteSubMenu(const QString& conjunto, const QString& botao);
  // Gives the sub-menu bar the pictures of the active system's set.
  void DefinirSubMenuX();
};

// The toolbar pictures every module shares.
class TBotoesGeral : public TLojaFiguras {
  Q_OBJECT
public:
  explicit TBotoesGeral(QObject* parent = nullptr);
  ~TBotoesGeral() override;
};

// The workshop's pictures, its equipment kinds and the equipment-register pair.
class TBotoesOficina : public TLojaFiguras {
  Q_OBJECT
public:
  explicit TBotoesOficina(QObject* parent = nullptr);
  ~TBotoesOficina() override;
  // The workshop skin (also run by the constructor).
  void FormCreate();
  // The equipment-register pair and hints from the configured kind.
  void AssimilaConfigBotaoOficina();
};

// The optical module's pictures.
class TBotoesOtica : public TLojaFiguras {
  Q_OBJECT
public:
  explicit TBotoesOtica(QObject* parent = nullptr);
  ~TBotoesOtica() override;
  // Runs the optical skin unless the edition is the PAF one.
  void FormCreate();
  // The optical skin.
  void ConfiguraOtica();
};

extern TBotoes* Botoes;
extern TBotoesGeral* BotoesGeral;
extern TBotoesOficina* BotoesOficina;
extern TBotoesOtica* BotoesOtica;
