#include "nfe/regras/nfe_evento.h"

#include "nfe/regras/nfe_chave.h"
#include "nfe/regras/nfe_checagens.h"
#include "nfe/regras/nfe_modelo.h"
#include "nfe/regras/nfe_texto.h"

namespace {

constexpr const char* kCodigoEventoEnv[] = {"110110", "110111", "210200", "210210", "210220", "210240"};
constexpr const char* kDescricaoEventoEnv[] = {"Carta de Correcao",           "Cancelamento",
                                               "Confirmacao da Operacao",     "Ciencia da Operacao",
                                               "Desconhecimento da Operacao", "Operação nao Realizada"};

QList<TAtributoXml> atributosEvento(bool comNamespace) {
  QList<TAtributoXml> a;
  if (comNamespace) a.append({QStringLiteral("xmlns"), NamespaceNFe()});
  a.append({QStringLiteral("versao"), QStringLiteral("1.00")});
  return a;
}

}  // namespace

QString TpEventoToStr(TpcnTpEvento tipo) {
  const int i = int(tipo);
  if (i < 0 || i >= int(std::size(kCodigoEventoEnv)))
    throw vnlEnvEventoNFe::EventoException(QStringLiteral("Tipo do Evento não Implementado!"));
  return QLatin1String(kCodigoEventoEnv[i]);
}

QString DescricaoTpEvento(TpcnTpEvento tipo) {
  const int i = int(tipo);
  if (i < 0 || i >= int(std::size(kDescricaoEventoEnv)))
    throw vnlEnvEventoNFe::EventoException(QStringLiteral("Descrição do Evento não Implementado!"));
  return QString::fromUtf8(kDescricaoEventoEnv[i]);
}

QString DataHoraComFuso(const QDateTime& momento) {
  const int offset = momento.offsetFromUtc();
  const int minutos = std::abs(offset) / 60;
  return momento.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + (offset < 0 ? QLatin1Char('-') : QLatin1Char('+')) +
         QStringLiteral("%1:%2").arg(minutos / 60, 2, 10, QLatin1Char('0')).arg(minutos % 60, 2, 10, QLatin1Char('0'));
}

// --- shared -----------------------------------------------------------------------

QString EventoComum::IdEvento(const QString& codigo, const QString& chNFe, int nSeqEvento) {
  return QStringLiteral("ID") + codigo + SomenteNumeros(chNFe) + QString::asprintf("%.2d", nSeqEvento);
}

bool EventoComum::GerarInicioLote(TGerador& g, TpcnSchema schema, int idLote) {
  QString versao;
  VersaoLeiaute(schema, TLeiaute::EnvEvento, versao);
  if (versao != QLatin1String("2.00")) return false;
  g.LimparXml();
  g.GerarGrupo(QStringLiteral("envEvento"), {}, true, atributosEvento(true));
  g.GerarCampo(TpcnFormatoCampo::fcInteiro, QStringLiteral("HP03"), QStringLiteral("idLote"), 1, 15, 1, idLote,
               QStringLiteral("Numero do Lote"));
  return true;
}

void EventoComum::GerarInicioEvento(TGerador& g, const TCamposEvento& c) {
  g.GerarGrupo(QStringLiteral("evento"), {}, true, atributosEvento(true));
  g.GerarGrupo(QStringLiteral("infEvento"), {}, true, {{QStringLiteral("Id"), c.Id}});
  if (c.Id.size() < 54) g.RegistrarAlerta(QStringLiteral("HP07"), QStringLiteral("ID"), {}, c.alertaId);
  g.GerarCampo(TpcnFormatoCampo::fcInteiro, QStringLiteral("HP08"), QStringLiteral("cOrgao"), 1, 2, 1, c.cOrgao);
  g.GerarCampo(TpcnFormatoCampo::fcTexto, QStringLiteral("HP09"), QStringLiteral("tpAmb"), 1, 1, 1, TpAmbToStr(c.tpAmb),
               QStringLiteral("Identificação do Ambiente"));
  const QString autor = SomenteNumeros(c.CNPJ);
  const bool cnpj = autor.size() == 14;
  if (cnpj || autor.size() == 11) {
    const QString id = cnpj ? QStringLiteral("HP10") : QStringLiteral("HP11");
    const QString tag = cnpj ? QStringLiteral("CNPJ") : QStringLiteral("CPF");
    const QString descricao = cnpj ? QStringLiteral("CNPJ(MF)") : QStringLiteral("CPF");
    g.GerarCampo(TpcnFormatoCampo::fcTexto, id, tag, int(autor.size()), int(autor.size()), 1, autor, descricao);
    if (!(cnpj ? ValidarCNPJ(autor) : ValidarCPF(autor)))
      g.RegistrarAlerta(id, tag, descricao, QStringLiteral("Conteúdo inválido"));
  }
  g.GerarCampo(TpcnFormatoCampo::fcTexto, QStringLiteral("HP12"), QStringLiteral("chNFe"), 44, 44, 1, c.chNFe,
               QStringLiteral("Chave da NFe"));
  if (!ValidarChave(QStringLiteral("NFe") + SomenteNumeros(c.chNFe)))
    g.RegistrarAlerta(QStringLiteral("HP12"), QStringLiteral("chNFe"), QStringLiteral("Chave da NFe"),
                      QStringLiteral("Chave de NFe inválida"));
  g.GerarCampo(TpcnFormatoCampo::fcTexto, QStringLiteral("HP13"), QStringLiteral("dhEvento"), 1, 50, 1,
               DataHoraComFuso(c.dhEvento));
  g.GerarCampo(TpcnFormatoCampo::fcInteiro, QStringLiteral("HP14"), QStringLiteral("tpEvento"), 6, 6, 1, c.tpEvento);
  g.GerarCampo(TpcnFormatoCampo::fcInteiro, QStringLiteral("HP15"), QStringLiteral("nSeqEvento"), 1, 2, 1,
               c.nSeqEvento);
  g.GerarCampo(TpcnFormatoCampo::fcTexto, QStringLiteral("HP16"), QStringLiteral("verEvento"), 1, 4, 1, c.verEvento);
}

void EventoComum::GerarFimEvento(TGerador& g) {
  g.GerarGrupo(QStringLiteral("/detEvento"));
  g.GerarGrupo(QStringLiteral("/infEvento"));
  g.GerarGrupo(QStringLiteral("/evento"));
}

void EventoComum::LerCabecalho(const TLeitor& leitor, TCabecalhoRetEvento& c) {
  bool ok = false;
  c.idLote = int(leitor.LerCampo(TpcnFormatoCampo::fcInteiro, QStringLiteral("idLote")).Inteiro());
  c.tpAmb = StrToTpAmb(ok, leitor.LerCampo(TpcnFormatoCampo::fcTexto, QStringLiteral("tpAmb")).Texto());
  c.verAplic = leitor.LerCampo(TpcnFormatoCampo::fcTexto, QStringLiteral("verAplic")).Texto();
  c.cOrgao = int(leitor.LerCampo(TpcnFormatoCampo::fcInteiro, QStringLiteral("cOrgao")).Inteiro());
  c.cStat = int(leitor.LerCampo(TpcnFormatoCampo::fcInteiro, QStringLiteral("cStat")).Inteiro());
  c.xMotivo = leitor.LerCampo(TpcnFormatoCampo::fcTexto, QStringLiteral("xMotivo")).Texto();
}

QString EventoComum::LerRetorno(const TLeitor& leitor, TDadosRetEvento& r) {
  LerCabecalho(leitor, r);
  r.Id = leitor.LerAtributo(QStringLiteral("Id"));
  r.chNFe = leitor.LerCampo(TpcnFormatoCampo::fcTexto, QStringLiteral("chNFe")).Texto();
  r.xEvento = leitor.LerCampo(TpcnFormatoCampo::fcTexto, QStringLiteral("xEvento")).Texto();
  r.nSeqEvento = int(leitor.LerCampo(TpcnFormatoCampo::fcInteiro, QStringLiteral("nSeqEvento")).Inteiro());
  r.CNPJDest = leitor.LerCampo(TpcnFormatoCampo::fcTexto, QStringLiteral("CNPJDest")).Texto();
  if (r.CNPJDest.isEmpty()) r.CNPJDest = leitor.LerCampo(TpcnFormatoCampo::fcTexto, QStringLiteral("CPFDest")).Texto();
  r.emailDest = leitor.LerCampo(TpcnFormatoCampo::fcTexto, QStringLiteral("emailDest")).Texto();
  r.dhRegEvento = leitor.LerCampo(TpcnFormatoCampo::fcDataHora, QStringLiteral("dhRegEvento")).DataHora();
  r.nProt = leitor.LerCampo(TpcnFormatoCampo::fcTexto, QStringLiteral("nProt")).Texto();
  return leitor.LerCampo(TpcnFormatoCampo::fcTexto, QStringLiteral("tpEvento")).Texto();
}

// --- the event batch ----------------------------------------------------------------

const QString& vnlEnvEventoNFe::CondicaoUsoCCe() {
  static const QString texto = QStringLiteral(
      "A Carta de Correcao e disciplinada pelo paragrafo 1o-A do art. 7o do Convenio S/N, de 15 de dezembro de 1970 "
      "e pode ser utilizada para regularizacao de erro ocorrido na emissao de documento fiscal, desde que o erro nao "
      "esteja relacionado com: I - as variaveis que determinam o valor do imposto tais como: base de calculo, "
      "aliquota, diferenca de preco, quantidade, valor da operacao ou da prestacao; II - a correcao de dados "
      "cadastrais que implique mudanca do remetente ou do destinatario; III - a data de emissao ou de saida.");
  return texto;
}

int vnlEnvEventoNFe::TInfEvento::cOrgao() const {
  if (m_cOrgao != 0) return m_cOrgao;
  if (int(tpEvento) > int(TpcnTpEvento::teCancelamento)) return 91;
  const int uf = SomenteNumeros(chNFe).left(2).toInt();
  return uf == 15 || uf == 21 || uf == 22 || uf == 24 || uf == 32 ? 90 : uf;
}

bool vnlEnvEventoNFe::TEventoNFe::GerarXml() {
  if (!EventoComum::GerarInicioLote(Gerador, schema, idLote)) return false;
  for (int i = 0; i < Evento.Count(); ++i) {
    TInfEvento& ev = Evento.Items(i).InfEvento;
    const QString codigo = TpEventoToStr(ev.tpEvento);
    ev.Id = EventoComum::IdEvento(codigo, ev.chNFe, ev.nSeqEvento);
    EventoComum::GerarInicioEvento(Gerador, {ev.Id, QStringLiteral("ID de Evento inválido"), ev.cOrgao(), ev.tpAmb,
                                             ev.CNPJ, ev.chNFe, ev.dhEvento, codigo.toInt(), ev.nSeqEvento,
                                             ev.verEvento()});
    Gerador.GerarGrupo(QStringLiteral("detEvento"), {}, true, atributosEvento(false));
    Gerador.GerarCampo(TpcnFormatoCampo::fcTexto, QStringLiteral("HP19"), QStringLiteral("descEvento"), 5, 60, 1,
                       ev.descEvento());
    switch (ev.tpEvento) {
      case TpcnTpEvento::teCCe:
        Gerador.GerarCampo(TpcnFormatoCampo::fcTexto, QStringLiteral("HP20"), QStringLiteral("xCorrecao"), 15, 1000, 1,
                           ev.detEvento.xCorrecao);
        Gerador.GerarCampo(TpcnFormatoCampo::fcTexto, QStringLiteral("HP20a"), QStringLiteral("xCondUso"), 1, 5000, 1,
                           ev.detEvento.xCondUso());
        break;
      case TpcnTpEvento::teCancelamento:
        Gerador.GerarCampo(TpcnFormatoCampo::fcTexto, QStringLiteral("HP20"), QStringLiteral("nProt"), 15, 15, 1,
                           ev.detEvento.nProt);
        [[fallthrough]];
      case TpcnTpEvento::teManifDestOperNaoRealizada:
        Gerador.GerarCampo(TpcnFormatoCampo::fcTexto, QStringLiteral("HP21"), QStringLiteral("xJust"), 15, 255, 1,
                           ev.detEvento.xJust);
        break;
      default: break;
    }
    EventoComum::GerarFimEvento(Gerador);
  }
  Gerador.GerarGrupo(QStringLiteral("/envEvento"));
  return Gerador.ListaDeAlertas.isEmpty();
}

// --- the answer -------------------------------------------------------------------------

bool vnlRetEnvEventoNFe::TRetEventoNFe::LerXml() {
  try {
    bool ok = false;
    if (!Leitor.ExtrairGrupo(1, QStringLiteral("evento")).isEmpty() &&
        !Leitor.ExtrairGrupo(2, QStringLiteral("infEvento")).isEmpty()) {
      InfEvento.Id = Leitor.LerAtributo(QStringLiteral("Id"));
      InfEvento.tpAmb = StrToTpAmb(ok, Leitor.LerCampo(TpcnFormatoCampo::fcTexto, QStringLiteral("tpAmb")).Texto());
      InfEvento.CNPJ = Leitor.LerCampo(TpcnFormatoCampo::fcTexto, QStringLiteral("CNPJ")).Texto();
      InfEvento.chNFe = Leitor.LerCampo(TpcnFormatoCampo::fcTexto, QStringLiteral("chNFe")).Texto();
      InfEvento.dhEvento = Leitor.LerCampo(TpcnFormatoCampo::fcDataHora, QStringLiteral("dhEvento")).DataHora();
      InfEvento.tpEvento =
          StrToTpEvento(ok, Leitor.LerCampo(TpcnFormatoCampo::fcTexto, QStringLiteral("tpEvento")).Texto());
      InfEvento.nSeqEvento = int(Leitor.LerCampo(TpcnFormatoCampo::fcInteiro, QStringLiteral("nSeqEvento")).Inteiro());
      InfEvento.SetverEvento(Leitor.LerCampo(TpcnFormatoCampo::fcTexto, QStringLiteral("verEvento")).Texto());
      if (!Leitor.ExtrairGrupo(3, QStringLiteral("detEvento")).isEmpty()) {
        InfEvento.detEvento.xCorrecao = Leitor.LerCampo(TpcnFormatoCampo::fcTexto, QStringLiteral("xCorrecao")).Texto();
        InfEvento.detEvento.SetxCondUso(Leitor.LerCampo(TpcnFormatoCampo::fcTexto, QStringLiteral("xCondUso")).Texto());
        InfEvento.detEvento.nProt = Leitor.LerCampo(TpcnFormatoCampo::fcTexto, QStringLiteral("nProt")).Texto();
        InfEvento.detEvento.xJust = Leitor.LerCampo(TpcnFormatoCampo::fcTexto, QStringLiteral("xJust")).Texto();
      }
    }
    QString raiz = Leitor.ExtrairGrupo(1, QStringLiteral("retEnvEvento"));
    if (raiz.isEmpty()) raiz = Leitor.ExtrairGrupo(1, QStringLiteral("retEvento"));
    if (raiz.isEmpty()) return false;
    EventoComum::LerCabecalho(Leitor, *this);
    for (int n = 1; !Leitor.ExtrairGrupo(2, QStringLiteral("infEvento"), {}, n).isEmpty(); ++n) {
      TRetInfEvento& r = retEvento.Add().RetInfEvento;
      r.tpEvento = StrToTpEvento(ok, EventoComum::LerRetorno(Leitor, r));
    }
    return true;
  } catch (...) {
    return false;
  }
}
