// The fiscal printer model catalogue and the model group lists the layer
// routes by. A model belongs to a list when its text occurs in the list's
// comma-joined text (so "Bematech - MP20-FI" belongs to every list holding
// "Bematech - MP20-FI 2"); the empty model belongs to none.
#pragma once

#include <QString>
#include <QStringList>

// The driver a model gets at initialisation.
enum class TDriverModelo { Nenhum, Yanco, Bema2, Daruma, Sweda, Elgin, ElginTermica, Urano, UranoTermica, Schalter,
                           EpsonTermica };

struct TModeloEcf {
  const char* Nome;
  TDriverModelo Driver;
  const char* CodigoMarca;
  const char* CodigoModelo;
};

// Every model of the catalogue, in its order.
const QList<TModeloEcf>& CatalogoEcf();
// The catalogue entry of a model by exact name (null when not there).
const TModeloEcf* ModeloDoCatalogo(const QString& modelo);

namespace ListasEcf {
extern const char* const Sweda5;
extern const char* const Sweda4;
extern const char* const Daruma;
extern const char* const BematechMfd7;
extern const char* const BematechMfd7SegundaOrdem;
extern const char* const BematechVenda7;
extern const char* const BematechAbertura8;
extern const char* const BematechInicializacao8;
extern const char* const BematechVerificacao;
extern const char* const BematechTh6;
extern const char* const BematechTh5;
extern const char* const BematechTh6SegundaOrdem;
extern const char* const BematechTef6;
// The five TH models that answer grand total, taxpayer and software-basic keys.
extern const char* const BematechTh5Informacao;
// The models the Bematech driver sells for: its sale list and both MP-20 FI.
extern const char* const BematechCupom;
// The models the Bematech driver cancels coupons for: the MFD models and
// both MP-20 FI.
extern const char* const BematechCancela;
// The Daruma models with a cutter and an application message.
extern const char* const DarumaMfd;
}  // namespace ListasEcf

// Membership by substring of the list text.
bool MembroDaLista(const QString& modelo, const char* lista);
// The list's models (the text cut at its commas).
QStringList ModelosDaLista(const char* lista);
bool ModeloSweda(const QString& modelo);
