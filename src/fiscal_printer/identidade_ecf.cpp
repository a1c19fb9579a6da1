/*
 * Keeps one printer identity and one fiscal configuration, each built on its accessor's first
 * call; the global names are references into that identity, so both routes see the same strings.
 */
#include "fiscal_printer/identidade_ecf.h"
#include "fiscal_printer/driver_ecf.h"

void TIdentidadeEcf::LimparLeitura() {
  // Emptied in place, so the references below stay bound; a new field keeps its old reading until
  // listed here.
  for (QString* s : {&NumeroSerieEcf, &NumeroFabricacaoEcf, &MarcaEcf, &ModeloEcf, &TipoEcf, &MfAdicionalEcf,
                     &NumeroUsuarioEcf, &CodigoMarcaEcf, &CodigoModeloEcf, &Md5ArquivoExecutaveis})
    s->clear();
}

int RetornoEcf = 0;

TIdentidadeEcf& IdentidadeEcf() {
  static TIdentidadeEcf identidade;
  return identidade;
}

// Static initializers in other source files may run before these bindings; there, only the
// accessor is dependable.
QString& NumeroSerieEcf = IdentidadeEcf().NumeroSerieEcf;
QString& NumeroFabricacaoEcf = IdentidadeEcf().NumeroFabricacaoEcf;
QString& MarcaEcf = IdentidadeEcf().MarcaEcf;
QString& ModeloEcf = IdentidadeEcf().ModeloEcf;
QString& TipoEcf = IdentidadeEcf().TipoEcf;
QString& MfAdicionalEcf = IdentidadeEcf().MfAdicionalEcf;
QString& NumeroUsuarioEcf = IdentidadeEcf().NumeroUsuarioEcf;
QString& CodigoMarcaEcf = IdentidadeEcf().CodigoMarcaEcf;
QString& CodigoModeloEcf = IdentidadeEcf().CodigoModeloEcf;
QString& Md5ArquivoExecutaveis = IdentidadeEcf().Md5ArquivoExecutaveis;

bool VerificarSerieEcf = true;

TConfiguracaoEcf& ConfiguracaoEcf() {
  static TConfiguracaoEcf configuracao;
  return configuracao;
}
