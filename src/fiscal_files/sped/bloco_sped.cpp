/*
 * Gives the blocks their shared line output and the counters that the closing register reports.
 */
#include "fiscal_files/sped/bloco_sped.h"

#include "shared/regras/campo_fixo.h"

int TBlocoSped::QtdRegistro(const QString& codigo) const {
  // A code that was never written gives 0, and asking does not add an entry.
  return contagens_.value(codigo);
}

bool TBlocoSped::EscreverRegistro(const QString& codigo, QString linha, const TWriteRegistroEvent& gancho) {
  // A sized field whose value did not fit: the register is refused.
  TLinhasCampoFixo::ConferirDelimitada(codigo, linha, Delimitador().isEmpty() ? QLatin1Char('|') : Delimitador().at(0));
  // The gancho may change the line, and what it leaves is what gets stored. Counters move only
  // once the line has been added.
  if (gancho) gancho(linha);
  if (AdicionarLinha(std::move(linha), true) < 0) return false;
  ++qtdLinhas_;
  ++contagens_[codigo];
  return true;
}

void TBlocoSped::EscreverGancho(const TWriteRegistroEvent& gancho) {
  if (!gancho) return;
  QString l;
  gancho(l);
  AdicionarLinha(std::move(l), true);
}

void TBlocoSped::ZerarContagens() {
  contagens_.clear();
  qtdLinhas_ = 0;
}

void TBlocoSped::EscreverEncerramento(const QString& codigo) {
  // The total is raised first because the closing line counts itself: after 9 lines it reports 10.
  SetQtdLinhas(QtdLinhas() + 1);
  QString linha = CampoTexto(codigo) + CampoInteiro(QtdLinhas());
  const TGanchosRegistro& g = Ganchos(codigo);
  EscreverGancho(g.OnBefore);
  if (g.OnWrite) g.OnWrite(linha);
  AdicionarLinha(std::move(linha), true);
  EscreverGancho(g.OnAfter);
}
