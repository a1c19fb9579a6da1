#include "fuel/dados/bicos_lume.h"

#include <cstring>

#include "platform/concentrador.h"
#include "shared/dados/nucleo.h"
#include "shared/rotinas_numero.h"

namespace {

TConsulta abrirBicos(TConexao& c, const QString& sql, const QString& valor) {
  TConsulta q(&c);
  q.SetSQL(sql);
  q.ParamByName(QStringLiteral("v")) = valor;
  q.Open();
  return q;
}

TBicoLume bicoDaConsulta(const TConsulta& q) {
  TBicoLume b;
  if (q.Eof()) return b;
  b.Existe = true;
  b.Recno = q.FieldByName(QStringLiteral("recno")).AsInteger();
  b.Nome = q.FieldByName(QStringLiteral("nome")).AsString();
  b.Tanque = q.FieldByName(QStringLiteral("tanque")).AsString();
  b.Status = q.FieldByName(QStringLiteral("status")).AsString();
  b.Preco = q.FieldByName(QStringLiteral("preco")).AsFloat();
  return b;
}

const QString kColunasBico = QStringLiteral("select recno,nome,tanque,status,preco from bomba where ");

}  // namespace

std::vector<std::pair<QString, QString>> TBicosLume::Lista() {
  TConsulta q(&m_rede);
  q.SetSQL(QStringLiteral("select nome,status from bomba order by nome"));
  q.Open();
  std::vector<std::pair<QString, QString>> r;
  for (; !q.Eof(); q.Next()) r.emplace_back(q.Fields(0).AsString(), q.Fields(1).AsString());
  return r;
}

TBicoLume TBicosLume::Bico(const QString& nome) {
  return bicoDaConsulta(abrirBicos(m_rede, kColunasBico + QStringLiteral("nome=:v limit 0,1"), nome));
}

TBicoLume TBicosLume::BicoDoConcentrador(const QString& codigo) {
  return bicoDaConsulta(abrirBicos(m_rede, kColunasBico + QStringLiteral("bombamecanica=:v limit 0,1"), codigo));
}

TTanqueLume TBicosLume::Tanque(const QString& nome) {
  const TConsulta q =
      abrirBicos(m_rede, QStringLiteral("select recno,nome,material,codigo,ocupacao from tanque where nome=:v limit 0,1"), nome);
  TTanqueLume t;
  if (q.Eof()) return t;
  t.Existe = true;
  t.Recno = q.Fields(0).AsInteger();
  t.Nome = q.Fields(1).AsString();
  t.Material = q.Fields(2).AsString();
  t.Codigo = q.Fields(3).AsString();
  t.Ocupacao = q.Fields(4).AsFloat();
  return t;
}

int TBicosLume::BicosAtivos() {
  TConsulta q(&m_rede);
  q.SetSQL(QStringLiteral("select count(*) from bomba where status<>'D' or status is null"));
  q.Open();
  return q.Eof() ? 0 : int(q.Fields(0).AsInteger());
}

bool TBicosLume::ProdutoExiste(const QString& codigo, const QString& empresa) {
  TConsulta q(&m_rede);
  q.SetSQL(QStringLiteral("select recno from estoque where codigo=:c and empresa=:e limit 0,1"));
  q.ParamByName(QStringLiteral("c")) = codigo;
  q.ParamByName(QStringLiteral("e")) = empresa;
  q.Open();
  return !q.Eof();
}

bool TBicosLume::ProdutoDeTanque(const QString& codigo) {
  return !abrirBicos(m_rede, QStringLiteral("select recno from tanque where codigo=:v limit 0,1"), codigo).Eof();
}

QString TextoLeituraPerdida(double litros, double valor) {
  return QStringLiteral(" Abastecimento: ") + RotinasNumero::TextoAgrupado(litros, 3, 15) + QStringLiteral(" L, R$ ") +
         RotinasNumero::TextoAgrupado(valor, 2, 15) + QLatin1Char('.');
}

TResultadoCaptura CapturarAbastecimentos(TBicosLume& bicos, int porta, const TLancarAbastecimento& lancar) {
  TResultadoCaptura r;
  struct FechaPortaCaptura {
    ~FechaPortaCaptura() { FechaSerial(); }
  } fecha;
  r.Comunicou = InicializaSerial(porta);
  if (!r.Comunicou) return r;
  const int leituras = bicos.BicosAtivos();
  unsigned char registro[kTamanhoAbastecimento];
  // A reading that cannot be recorded goes back to the concentrator, which
  // hands it out again at a later poll; only one it would not take back is
  // lost, and that one stays in the event log. Either way the poll ends
  // there: the reading given back is not read twice in one poll.
  const auto naoRegistrada = [&](TOcorrenciaCaptura o, const QString& motivo) {
    o.Devolvida = DevolveAbastecimento();
    o.Texto = motivo + (o.Devolvida ? QStringLiteral(" O abastecimento ficou no concentrador e será lido de novo.")
                                    : QStringLiteral(" O abastecimento não será registrado.")) +
              TextoLeituraPerdida(o.Litros, o.Valor);
    if (!o.Devolvida && NucleoDados)
      NucleoDados->RegistraLog(QStringLiteral("Abastecimento não Registrado"),
                               QStringLiteral("Bico [") + o.Codigo + QStringLiteral("]") + o.Texto);
    r.Ocorrencias.push_back(o);
  };
  for (int i = 0; i < leituras; ++i) {
    // A fresh record for every read: an untouched one never repeats the last fuelling.
    std::memset(registro, 0, sizeof registro);
    LeAbastecimento(registro);
    const TAbastecimentoLido lido = LerAbastecimento(registro);
    if (!lido.Existe()) continue;
    TOcorrenciaCaptura o;
    o.Codigo = lido.Codigo;
    o.Litros = lido.Litros;
    o.Valor = lido.Valor;
    const TBicoLume bico = bicos.BicoDoConcentrador(lido.Codigo);
    if (!bico.Existe) {
      o.Ocorrencia = TOcorrenciaCaptura::Tipo::BicoDesconhecido;
      naoRegistrada(o, QStringLiteral(", não foi encontrado na tabela de bicos o bico [") + lido.Codigo +
                           QStringLiteral("] informado pelo concentrador: informe este número no campo \"Nº do Bico "
                                          "no Concentrador\" do bico na Tabela de bicos. Verifique !!!"));
      break;
    }
    o.Bico = bico.Nome;
    if (bico.Tanque.isEmpty()) {
      o.Ocorrencia = TOcorrenciaCaptura::Tipo::SemTanque;
      naoRegistrada(o, QStringLiteral(", não foi encontrado na tabela de bicos o tanque referente ao bico [") +
                           lido.Codigo + QStringLiteral("] informado pelo concentrador. Verifique !!!"));
      break;
    }
    const TResultadoItemLume l = lancar(bico.Nome, lido.Litros, lido.Valor, bicos.Tanque(bico.Tanque).Codigo);
    if (!l.Lancado) {
      o.Ocorrencia = TOcorrenciaCaptura::Tipo::Recusada;
      naoRegistrada(o, l.Recusa);
      break;
    }
    o.Numero = l.Numero;
    r.Ocorrencias.push_back(o);
  }
  return r;
}
