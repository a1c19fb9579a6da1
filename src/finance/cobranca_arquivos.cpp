#include "finance/cobranca_arquivos.h"

#include "finance/dados/contas_dados.h"
#include "shared/dados/configuracao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"

#include <QRegularExpression>

TCobrancaArquivos* CobrancaArquivos = nullptr;

TCobrancaArquivos::TCobrancaArquivos() = default;

QDate TCobrancaArquivos::Hoje() {
  const QDate d = QDate::fromString(FormProceda->DataDisplay.Text.left(10), QStringLiteral("dd/MM/yyyy"));
  return d.isValid() ? d : QDate::currentDate();
}

QDateTime TCobrancaArquivos::Agora() {
  QDateTime d = QDateTime::fromString(FormProceda->DataHoraDisplay.Text, QStringLiteral("dd/MM/yyyy hh:mm:ss"));
  if (!d.isValid()) d = QDateTime::currentDateTime();
  d.setTime(QTime(d.time().hour(), d.time().minute(), d.time().second()));
  return d;
}

TCobrancaDados TCobrancaArquivos::Dados() { return TCobrancaDados(FormProceda->VarnelRede, FormProceda->Tmp); }

void TCobrancaArquivos::recusar(const QString& texto, const QString& campo) {
  CampoSelecionado = campo;
  MostrarMensagem(AtalhosHub::apelido() + texto, kAtencao, QStringLiteral("OK"));
}

const TTitulo* TCobrancaArquivos::Titulo() const {
  return Atual >= 0 && Atual < int(RecPag.size()) ? &RecPag[size_t(Atual)].Titulo : nullptr;
}

TOcorrencia* TCobrancaArquivos::Ocorrencia() {
  return OcorrenciaAtual >= 0 && OcorrenciaAtual < int(Ocorreu.size()) ? &Ocorreu[size_t(OcorrenciaAtual)] : nullptr;
}

// --- the listing -----------------------------------------------------------------

void TCobrancaArquivos::AbrirRecPag(const RegrasCobranca::TSelecao& s, const QString& ordem, const QDate& hoje) {
  TContasDados contas(FormProceda->VarnelRede);
  const std::vector<TLinhaConta> linhas =
      contas.Linhas(TCobrancaDados::SqlListagem(s, ordem), hoje, RotinasNumero::TextoParaValor(MultaAtraso),
                    RotinasNumero::TextoParaValor(FormProceda->Juros.Text), true);
  RecPag.clear();
  RecPag.reserve(linhas.size());
  for (const TLinhaConta& l : linhas) {
    RegrasTitulo::TAtraso a = l.Atraso;
    a.Dias = l.Titulo.DataVencimento.isValid() ? int(l.Titulo.DataVencimento.daysTo(hoje)) : 0;
    RecPag.push_back({l.Titulo, a});
  }
  Posicionar(RecPag.empty() ? -1 : 0);
}

void TCobrancaArquivos::Posicionar(int linha) {
  Atual = linha;
  Scroll();
}

bool TCobrancaArquivos::RecPagBeforeInsert() {
  MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(" a Inclusão de novas Cobranças só é permitida em Contas a Receber !!! "
                                             "Operação Abortada Tecle (Enter) !!!"),
                  kAtencao, QStringLiteral("OK"));
  return false;
}

bool TCobrancaArquivos::RecPagBeforeDelete() {
  MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(" os Registros de Cobrança em atraso só podem ser Excluídos em Contas a "
                                             "Receber !!! Operação Abortada Tecle (Enter) !!!"),
                  kAtencao, QStringLiteral("OK"));
  return false;
}

bool TCobrancaArquivos::GravarHistorico(const QString& texto) {
  if (Atual < 0 || Atual >= int(RecPag.size())) return false;
  TTitulo& t = RecPag[size_t(Atual)].Titulo;
  try {
    if (!Dados().GravarHistorico(t.Recno, texto)) {
      recusar(QStringLiteral(", este título já não está em aberto (recebido ou excluído em outro terminal) !!!"));
      return false;
    }
  } catch (const ErroBanco& e) {
    recusar(QStringLiteral(", o histórico não foi gravado: ") + e.Mensagem);
    return false;
  }
  t.Historico = texto;
  Status0 = QStringLiteral("Gravado");
  return true;
}

void TCobrancaArquivos::Scroll() {
  if (Progresso) return;
  Bloco = {};
  Ocorreu.clear();
  OcorrenciaAtual = -1;
  OcorrenciaEditando = OcorrenciaNova = false;
  Status0.clear();
  Status3.clear();
  const TTitulo* t = Titulo();
  if (!t) return;
  try {
    TCobrancaDados dados = Dados();
    if (const auto c = dados.Cliente(t->Cliente)) {
      Bloco.Telefones = c->FoneComercial + QLatin1Char('/') + c->FoneResidencial;
      Bloco.NomeVendedor = c->Vendedor;
      Bloco.ObsCliente = c->Historico;
      if (!c->Vendedor.isEmpty()) Bloco.TelefoneVendedor = dados.TelefoneVendedor(c->Vendedor);
    } else {
      Bloco.Telefones = QStringLiteral("Sem Telefone");
    }
    Ocorreu = dados.Ocorrencias(t->Cliente);
    if (!Ocorreu.empty()) OcorrenciaAtual = 0;
  } catch (const ErroBanco& e) {
    FormProceda->RegistraLog(QStringLiteral("Cobrança"), e.Mensagem);
  }
}

// --- contacts ----------------------------------------------------------------------

bool TCobrancaArquivos::IncluirOcorrencia() {
  if (!Titulo()) return false;
  if (OcorrenciaEditando && !GravarOcorrencia()) return false;
  Ocorreu.push_back({});
  OcorrenciaAtual = int(Ocorreu.size()) - 1;
  OcorreuAfterInsert();
  return true;
}

void TCobrancaArquivos::OcorreuAfterInsert() {
  TOcorrencia* o = Ocorrencia();
  const TTitulo* t = Titulo();
  if (!o || !t) return;
  o->Empresa = t->Empresa;
  o->Documento = t->Documento;
  o->Cliente = t->Cliente;
  o->Operador = AtalhosHub::apelido();
  o->Contatado = Agora();
  OcorrenciaEditando = OcorrenciaNova = true;
}

bool TCobrancaArquivos::DefinirOcorrencia(const QString& campo, const QString& texto) {
  TOcorrencia* o = Ocorrencia();
  if (!o) return false;
  const QString c = campo.toUpper();
  if (c == QLatin1String("CONTATO")) {
    o->Contato = texto.left(20);
  } else if (c == QLatin1String("OCORRENCIA")) {
    o->Ocorrencia = texto.left(40);
  } else if (c == QLatin1String("DOCUMENTO")) {
    o->Documento = texto.left(30);
  } else if (c == QLatin1String("OBSERVACAO")) {
    o->Observacao = texto;
  } else if (c == QLatin1String("DATAHORARETORNAR")) {
    const QString limpo = texto.trimmed();
    QDateTime d;
    for (const char* f : {"dd/MM/yy hh:mm", "dd/MM/yy  hh:mm", "dd/MM/yyyy hh:mm", "dd/MM/yyyy hh:mm:ss"}) {
      d = QDateTime::fromString(limpo, QString::fromLatin1(f));
      if (d.isValid()) break;
    }
    if (d.isValid() && d.date().year() < 1950) d = d.addYears(100);
    if (!d.isValid() && !limpo.isEmpty() && limpo != QLatin1String("/  /") &&
        !QString(limpo).remove(QRegularExpression(QStringLiteral("[/: _]"))).isEmpty()) {
      recusar(QStringLiteral(", Data Invalida !!!"), QStringLiteral("DATAHORARETORNAR"));
      return false;
    }
    o->Retornar = d;
  } else {
    return false;  // date of the contact and operator are read-only
  }
  OcorrenciaEditando = true;
  return true;
}

bool TCobrancaArquivos::OcorreuBeforePost() {
  const TOcorrencia* o = Ocorrencia();
  if (!o) return false;
  RegrasCobranca::TContato c;
  c.Ocorrencia = o->Ocorrencia;
  c.Retornar = o->Retornar;
  try {
    c.OcorrenciaCadastrada = !c.Ocorrencia.trimmed().isEmpty() && Dados().OcorrenciaCadastrada(c.Ocorrencia);
  } catch (const ErroBanco& e) {
    recusar(QStringLiteral(", o Tipo de Ocorrência não pôde ser conferido: ") + e.Mensagem,
            QStringLiteral("OCORRENCIA"));
    return false;
  }
  const RegrasContas::TRecusa r =
      RegrasCobranca::ConferirContato(c, Agora(), FormProceda->OpcaoAtiva(QStringLiteral("cobrancaobrigadataretorno")));
  if (r.Mensagem.isEmpty()) return true;
  recusar(r.Mensagem, r.Foco);
  return false;
}

bool TCobrancaArquivos::GravarOcorrencia() {
  TOcorrencia* o = Ocorrencia();
  if (!o) return false;
  CampoSelecionado.clear();
  if (!OcorreuBeforePost()) return false;
  try {
    o->Recno = Dados().GravarOcorrencia(*o);
  } catch (const ErroBanco& e) {
    recusar(QStringLiteral(", a ocorrência não foi gravada: ") + e.Mensagem);
    return false;
  }
  OcorrenciaEditando = OcorrenciaNova = false;
  return true;
}

void TCobrancaArquivos::CancelarOcorrencia() {
  if (!OcorrenciaEditando) return;
  const qint64 recno = Ocorrencia() ? Ocorrencia()->Recno : 0;
  Scroll();
  for (int i = 0; i < int(Ocorreu.size()); ++i)
    if (Ocorreu[size_t(i)].Recno == recno) OcorrenciaAtual = i;
}

bool TCobrancaArquivos::ExcluirOcorrencia() {
  TOcorrencia* o = Ocorrencia();
  if (!o) return false;
  if (o->Recno > 0) {
    try {
      Dados().ExcluirOcorrencia(o->Recno);
    } catch (const ErroBanco& e) {
      recusar(QStringLiteral(", a ocorrência não foi excluída: ") + e.Mensagem);
      return false;
    }
  }
  Ocorreu.erase(Ocorreu.begin() + OcorrenciaAtual);
  OcorrenciaAtual = Ocorreu.empty() ? -1 : qMin(OcorrenciaAtual, int(Ocorreu.size()) - 1);
  OcorrenciaEditando = OcorrenciaNova = false;
  return true;
}

int TCobrancaArquivos::Translacao() {
  try {
    return Dados().Translacao();
  } catch (const ErroBanco& e) {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", o histórico de ocorrências não foi arquivado: ") + e.Mensagem,
                    kAtencao, QStringLiteral("ERRO"));
    return 0;
  }
}
