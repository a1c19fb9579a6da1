// The identity of the installed fiscal printer, kept by the fiscal printer
// layer: what the configuration says (the model string and the port) and
// what the printer says of itself at initialisation (serial and fabrication
// numbers, brand, model, type, additional fiscal-memory letter, user
// number), with the PAF codes of its brand and model and the digest of the
// signed list of executables. Everything here is empty at program start and
// rewritten by each initialisation; the layer and its drivers read it, the
// rest of the program reads it through the names below.
#pragma once

#include <QString>

struct TIdentidadeEcf {
  // The configured model ("Bematech - MP4000 TH FI"); empty: no fiscal printer.
  QString ImpressoraFiscal;
  // The port every driver opens: "Emul" or "COMn".
  QString PortaEcf;
  QString NumeroSerieEcf, NumeroFabricacaoEcf, MarcaEcf, ModeloEcf, TipoEcf, MfAdicionalEcf, NumeroUsuarioEcf;
  QString CodigoMarcaEcf, CodigoModeloEcf;
  QString Md5ArquivoExecutaveis;

  // Empties what the printer said (the configured model and port stay).
  void LimparLeitura();
};

// The identity of this run's printer.
TIdentidadeEcf& IdentidadeEcf();

// The names the rest of the program reads.
extern QString& NumeroSerieEcf;
extern QString& NumeroFabricacaoEcf;
extern QString& MarcaEcf;
extern QString& ModeloEcf;
extern QString& TipoEcf;
extern QString& MfAdicionalEcf;
extern QString& NumeroUsuarioEcf;
extern QString& CodigoMarcaEcf;
extern QString& CodigoModeloEcf;
extern QString& Md5ArquivoExecutaveis;

// Armed by each configuration load: the next printer check of the Bematech
// models compares the printer's serial number with the installation's; a
// match disarms it, a mismatch leaves it armed.
extern bool VerificarSerieEcf;

// What the layer takes from the terminal and company configuration when it
// is created (see ligacao_fiscal.cpp), so that its routines read no
// configuration globals of their own.
struct TConfiguracaoEcf {
  // The installation's EAD signing key pair: RSA modulus and private
  // exponent, 256 hexadecimal digits each (public exponent 65537).
  QString ChaveEadPublica, ChaveEadPrivada;
  // The program's PAF-ECF certification report number.
  QString LaudoPaf;
  // The card-payment provider; empty: no TEF.
  QString TipoTef;
  // The terminal's `otm` setting: "#" switches the grand-total check off, and
  // any value keeps the start-of-day stock snapshot from being rebuilt.
  QString Otm;
  // The fixed waits the vendor libraries need around some calls (ms); 0
  // with the emulated printer.
  int EsperaMs = 0;
};

TConfiguracaoEcf& ConfiguracaoEcf();
