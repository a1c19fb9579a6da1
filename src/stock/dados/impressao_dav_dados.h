// What the DAV prints read besides the document the caller selects: the
// state of the company (which decides the fiscal printer), the terminal's
// DAV model, the addressee by name (a customer, else a prospect), the
// company's phone, and a product's reference, brand and location for the
// dot-matrix DAV's extra line. Failures throw `ErroBanco`.
#pragma once

#include <QString>

class TConexao;

struct TDestinatarioDav {
  bool Achado = false;
  QString FoneResidencial, FoneComercial, Cpf, Cgc, InscricaoEstadual, Endereco, Bairro, Numero, Cep;
};

struct TExtraItemDav {
  QString Referencia, Marca, Localizacao;
};

class TImpressaoDavDados {
public:
  explicit TImpressaoDavDados(TConexao& rede) : m_rede(rede) {}
  // `siglaestado` of the default company (multi-company), else of the first
  // company row.
  QString SiglaEstado(bool multiEmpresa, const QString& empresaPadrao);
  // The `cliente` row named `fantasia`, else the `clipot` row.
  TDestinatarioDav Destinatario(const QString& fantasia);
  // The phone after the company name on the A4 forms: `configgeral`'s, or
  // the company row's in multi-company mode.
  QString TelefoneEmpresa(bool multiEmpresa, const QString& empresa);
  TExtraItemDav ExtraDoItem(const QString& empresa, const QString& codigo);

private:
  TConexao& m_rede;
};

// The terminal's DAV model (`configgrl.modelodav`, local database).
QString ModeloDavTerminal(TConexao& local);
