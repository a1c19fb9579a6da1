// The Sintegra file of one company and period (Convênio ICMS 57/95): the
// period's documents read once; the invoices and other documents kept in
// a copy in memory (about 200 bytes a line), the coupons (which only
// records 60 and 75 use) kept as numbers per day and summed per product as
// they are read; then records 10, 11, 50, 51, 53, 54, 60M/A/D/I, 60R, 61,
// 61R, 70, 71, 74, 75 and 90 written in that order. Problems found in the
// data become lines of `Memo` and never stop the run. The tmp database is
// written only for the documents whose ICMS-ST the tax routine computes:
// their lines, in its work table `vendadet`.
#pragma once

#include <QDate>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>

#include "fiscal_files/dados/inventario_fiscal.h"
#include "fiscal_files/regras/campos_sintegra.h"

class TConexao;
class TConsulta;
struct TotaisIcms;

// The choices of one run: the form's options and the settings it read.
struct OpcoesSintegra {
  QDate Inicio, Fim, DataInventario;
  // The company of the file (empty in a single-company installation).
  QString Empresa;
  // The companies whose documents enter the file (empty: every company).
  QStringList EmpresasOperacionais;
  bool MultiEmpresa = false;
  bool Inventario = false;       // "Gerar Inventário ( Tipo 74 )"
  bool EmpresaNormal = false;    // "Minha empresa é Normal"
  bool NaoSaida50 = false;       // "Não Gerar ( Tipo 50 saída )"
  bool Nao51 = false, Nao53 = false, Nao54 = false, Nao60 = false, Nao60D = false, Nao60I = false,
       Nao60R = false, Nao61 = false, Nao70 = false, Nao71 = false, Nao75 = false;
  bool SemServicos = false;      // "Não incluir serviços"
  bool ZerosEsquerda = false;    // network option SintegraZeroEsquerda
  bool SimplesNacional = false;  // company option empresasimplesnacional (form mode)
  // Companies whose option calcularicmsretido is on.
  QSet<QString> EmpresasIcmsRetido;
};

// The document's tax totals on the tmp database's work lines (`tabela`
// "vendadet") or the network's: the schema's routine, handed in by the
// window. `Calculado` false stops the run (the user was told).
using CalculoIcmsSintegra = std::function<TotaisIcms(const QString& tabela, const QString& parte,
                                                     const QString& empresa, const QString& numero,
                                                     double acrescimo, double importacao, TConexao& conexao)>;

class TGeradorSintegra {
public:
  TGeradorSintegra(TConexao& rede, TConexao& tmp, OpcoesSintegra opcoes);
  ~TGeradorSintegra();

  CalculoIcmsSintegra CalcularIcms;
  // Prepares the tmp database's empty `vendadet` for `CalcularIcms`, before
  // the first document it computes (none: already prepared).
  std::function<void()> PrepararLinhasDeTrabalho;
  SaldosInventarioFiscal Saldos;
  // The stage shown ("Tipo 50 ", "Tipo 60", ...) and the position in it.
  std::function<void(const QString& etapa)> AoMudarEtapa;
  std::function<void(int posicao, int maximo)> AoProgredir;

  // Reads the company of records 10, 11 and 90 into `Empresa` (the window
  // checks it before a run); throws ErroBanco.
  void LerEmpresa();
  // Writes the file at `caminho` (Latin-1, CR LF). False when the tax
  // calculation refused a document; throws ErroBanco.
  bool Gerar(const QString& caminho);

  QStringList Memo;
  // Lines written per type ("50", "60", ...), and in all.
  std::map<QString, int> Contagem;
  int TotalLinhas = 0;
  CamposSintegra::EmpresaSintegra Empresa;

  // The state of a run (connections, file, caches), kept out of the header.
  struct Estado;

private:
  std::unique_ptr<Estado> e_;
};
