#include "restaurant/telas/microterminal_tr100.h"

#include <QCloseEvent>

#include "platform/ca100.h"
#include "restaurant/melv_arq.h"
#include "restaurant/modulo_restaurant.h"
#include "pos/regras/itens_caixa.h"  // CodigosComZeros
#include "restaurant/regras/microterminal_regras.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

QPointer<TMicroterminalTr100> MicroterminalTr100;

namespace {

QString apelidoTr100() { return FormProceda ? FormProceda->ApelidoUsuario.Text : QString(); }
QString empresaTr100() { return FormProceda ? FormProceda->EmpresaPadrao.Text : QString(); }

}  // namespace

TMicroterminalTr100::TMicroterminalTr100(QWidget* pai) : QWidget(pai, Qt::Window) {
  setObjectName(QStringLiteral("MicroterminalTr100"));
  setWindowTitle(QStringLiteral("TR100"));
  setAttribute(Qt::WA_DeleteOnClose);
  if (!MicroterminalTr100) MicroterminalTr100 = this;
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(300);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
  Timer1->start();
}

TMicroterminalTr100::~TMicroterminalTr100() {
  if (Timer1) Timer1->stop();
  EndCom();
}

void TMicroterminalTr100::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (m_mostrado) return;
  m_mostrado = true;
  FormShow();
}

void TMicroterminalTr100::closeEvent(QCloseEvent* e) {
  Timer1->stop();
  Retorno = EndCom();
  e->accept();
}

bool TMicroterminalTr100::portaAberta(int resultado, bool vermelho) {
  if (resultado == 0) return true;
  const int cor = vermelho ? CorMensagem::Vermelho : CorMensagem::Azul;
  if (resultado == 2)
    MostrarMensagem(apelidoTr100() + QStringLiteral(", Erro 2 ao abrir porta de comunicação, Execute o Cf100 para "
                                               "Configurar a Porta  !!!"),
                    QStringLiteral("Porta não encontrada"), QStringLiteral("OK"), 0, cor);
  else if (resultado == 5)
    MostrarMensagem(apelidoTr100() + QStringLiteral(", Erro 5 ao abrir porta de comunicação, Porta Ocupada ! Verifique "
                                               "se outra aplicação não está utilizando a porta !!!"),
                    QStringLiteral("Porta ocupada"), QStringLiteral("OK"), 0, cor);
  return false;
}

void TMicroterminalTr100::FormShow() {
  if (FormProceda) DefinirPastaCa100(FormProceda->PastaPrograma());
  Retorno = StartCom();
  const bool aberta = portaAberta(Retorno, false);
  UltimoTerminal = NTerm() - 1;
  if (!aberta) close();
}

bool TMicroterminalTr100::ReabreComunicacao() {
  Timer1->stop();
  EndCom();
  Retorno = StartCom();
  if (Retorno == 0) {
    UltimoTerminal = NTerm() - 1;
    Timer1->start();
    return true;
  }
  portaAberta(Retorno, true);
  close();
  return false;
}

void TMicroterminalTr100::Timer1Timer() {
  if (CommError() != 0 && !ReabreComunicacao()) return;
  char registro[kTamanhoRegistroTr100];
  for (int t = 0; t <= std::min(UltimoTerminal, 31); ++t) {
    Retorno = ReadFromTerm(t, registro);
    if (Retorno <= 0) continue;
    Recebido[size_t(t)] = QString::fromLatin1(registro, kTamanhoRegistroTr100);
    try {
      Resposta[size_t(t)] = ProcessaPedido(Recebido[size_t(t)]);
    } catch (const std::exception&) {
      // The failure was told by the shared routines; nothing was posted.
      Resposta[size_t(t)] = RespostaTr100::NaoLancado;
    }
    Retorno = SendToTerm(t, Resposta[size_t(t)].toLatin1().constData());
  }
}

QString TMicroterminalTr100::ProcessaPedido(const QString& registro) {
  const TPedidoTr100 p = LerPedidoTr100(registro);
  QString resposta = RespostaTr100::Ok;
  TConexao& rede = FormProceda->VarnelRede;

  // A missing table and one in pre-bill are refused; a free, open or idle
  // one takes the order.
  TConsulta mesa(&rede);
  mesa.SetSQL(QStringLiteral("select situacao from mesas where empresa=:empresa and mesa=:mesa"));
  mesa.ParamByName(QStringLiteral("empresa")) = empresaTr100();
  mesa.ParamByName(QStringLiteral("mesa")) = p.Mesa;
  mesa.Open();
  const QString situacao = mesa.Eof() ? QString() : mesa.FieldByName(QStringLiteral("situacao")).AsString();
  if (mesa.Eof())
    resposta = RespostaTr100::MesaNaoExiste;
  else if (situacao == QLatin1String("C"))
    resposta = RespostaTr100::EmPreConta;

  QString codigo;
  TConsulta estoque(&rede);
  estoque.SetSQL(QStringLiteral("select codigo from estoque where codigo=:codigo and empresa=:empresa"));
  estoque.ParamByName(QStringLiteral("empresa")) = empresaTr100();
  if (!p.Produto.isEmpty())
    for (const QString& c : CodigosComZeros(p.Produto)) {
      estoque.ParamByName(QStringLiteral("codigo")) = c;
      estoque.Open();
      if (!estoque.Eof()) {
        codigo = estoque.FieldByName(QStringLiteral("codigo")).AsString();
        break;
      }
    }
  if (codigo.isEmpty()) resposta = RespostaTr100::ProdutoInexiste;

  if (resposta == RespostaTr100::Ok) {
    TMelvoraDb& db = GarantirMelvoraDb();
    if (!db.LancarVendaTerminal(apelidoTr100(), p.Mesa, codigo, p.Quantidade, QString(), empresaTr100(),
                                FormProceda->NumeroCaixa.Text, 0))
      resposta = RespostaTr100::NaoLancado;
  }
  return resposta;
}
