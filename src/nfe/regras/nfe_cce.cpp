#include "nfe/regras/nfe_cce.h"

#include "nfe/regras/nfe_chave.h"

void vnlCCeNFe::TDetEvento::SetxCondUso(const QString& texto) {
  m_xCondUso = texto.isEmpty() ? vnlEnvEventoNFe::CondicaoUsoCCe() : texto;
}

vnlCCeNFe::TInfEvento::TInfEvento() { detEvento.SetxCondUso({}); }

bool vnlCCeNFe::TCCeNFe::GerarXml() {
  if (!EventoComum::GerarInicioLote(Gerador, schema, idLote)) return false;
  for (int i = 0; i < Evento.Count(); ++i) {
    TInfEvento& ev = Evento.Items(i).InfEvento;
    ev.Id = EventoComum::IdEvento(QStringLiteral("110110"), ev.chNFe, ev.nSeqEvento);
    EventoComum::GerarInicioEvento(Gerador, {ev.Id, QStringLiteral("ID de carta de correção inválido"), ev.cOrgao,
                                             ev.tpAmb, ev.CNPJ, ev.chNFe, ev.dhEvento, ev.tpEvento, ev.nSeqEvento,
                                             ev.verEvento});
    Gerador.GerarGrupo(QStringLiteral("detEvento"), {}, true, {{QStringLiteral("versao"), ev.detEvento.versao}});
    Gerador.GerarCampo(TpcnFormatoCampo::fcTexto, QStringLiteral("HP19"), QStringLiteral("descEvento"), 5, 60, 1,
                       ev.detEvento.descEvento);
    Gerador.GerarCampo(TpcnFormatoCampo::fcTexto, QStringLiteral("HP20"), QStringLiteral("xCorrecao"), 15, 1000, 1,
                       ev.detEvento.xCorrecao);
    Gerador.GerarCampo(TpcnFormatoCampo::fcTexto, QStringLiteral("HP20a"), QStringLiteral("xCondUso"), 1, 5000, 1,
                       ev.detEvento.xCondUso());
    EventoComum::GerarFimEvento(Gerador);
  }
  Gerador.GerarGrupo(QStringLiteral("/envEvento"));
  return Gerador.ListaDeAlertas.isEmpty();
}

bool vnlRetCCeNFe::TRetCCeNFe::LerXml() {
  try {
    if (Leitor.ExtrairGrupo(1, QStringLiteral("retEnvEvento")).isEmpty()) return false;
    EventoComum::LerCabecalho(Leitor, *this);
    int n = 1;
    for (; !Leitor.ExtrairGrupo(2, QStringLiteral("infEvento"), {}, n).isEmpty(); ++n) {
      TRetInfEvento& r = retEvento.Add().RetInfEvento;
      r.tpEvento = EventoComum::LerRetorno(Leitor, r).toInt();
    }
    if (n == 1) retEvento.Add();
    return true;
  } catch (...) {
    return false;
  }
}
