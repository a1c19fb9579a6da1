// The fiscal printer layer: the one form every fiscal operation of the
// program goes through. For now it drives the emulated printer of this
// platform (platform/ecf_emulada.h); the brand drivers come with the layer's
// own work.
#pragma once

#include <QObject>
#include <QString>

class TGrImpFiscal : public QObject {
  Q_OBJECT
public:
  explicit TGrImpFiscal(QObject* parent = nullptr);
  ~TGrImpFiscal() override;

  // For the configured model (`ImpressoraFiscal`) on the configured port
  // (`PortaFiscalNome`): connects the printer and reads its identity into the
  // schema's identity texts (user number, additional memory, model, brand,
  // type, fabrication number). A printer that does not answer is reported
  // to the user and leaves the identity empty. False without a model or
  // when the printer does not answer.
  bool InicializaImpressora();
};

// The layer of the running program (null until the terminal configuration
// creates it).
extern TGrImpFiscal* GrImpFiscal;

// Hands the terminal configuration loader its way to recreate the layer.
void LigarCamadaFiscal();
