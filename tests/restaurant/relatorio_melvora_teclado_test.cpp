// A manager runs the day's cash report from the hall by keys: "Relatórios"
// pressed, Enter through the period, the desk and the operator runs it, the
// report shows whole in its memo, Esc goes back to the selection and Esc
// closes it; the dialog fits the screen (docs/restaurante-relatorio.png).
#include "restaurant/salao_teste.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QTabWidget>
#include <QFontMetrics>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QToolButton>

#include "restaurant/modulo_restaurant.h"
#include "restaurant/telas/melvora_relatorio.h"
#include "shared/dados/relogio_data_hora.h"
#include "shell/teclado_teste.h"

namespace {

// Drives the cash report dialog by key presses, starting from the hall window and ending with the
// dialog closed. The fixture freezes the server clock and swaps the module-call hook for one that
// logs each call before dispatching it to the restaurant module's registered entries. The test
// seeds the cash rows and settings, opens the hall, then hands a modal script that walks the
// dialog while it is up. Clock and hook are process-wide, so both are saved in SetUp and put back
// in TearDown.
class RelatorioRestauranteTeclado : public TesteSalao {
protected:
  void SetUp() override {
    TesteSalao::SetUp();
    Db->CriaTmpFimDia();
    Db->CriaEmpresa();
    m_relogio = RelogioServidor();
    // The seeded rows are stamped 20:00 of this same day, so they fall inside the period the
    // dialog proposes.
    RelogioServidor() = [] { return QDateTime(QDate(2025, 3, 14), QTime(23, 0)); };
    m_chamar = Vizinhos().ChamarModulo;
    RegistrarModuloRestaurant([this](const QString& e, std::function<bool(const QStringList&)> f) { m_entradas[e] = f; });
    // Logs the call as name(arg,arg) even when no entry answers. The contains test comes first
    // because operator[] would insert an empty function, and calling that throws.
    Vizinhos().ChamarModulo = [this](const QString& e, const QStringList& a) {
      Chamadas << e + "(" + a.join(',') + ")";
      return m_entradas.contains(e) && m_entradas[e](a);
    };
  }
  // The installed hook captures this fixture, so it must be replaced before the fixture is
  // destroyed.
  void TearDown() override {
    DefinirRoteiroModal(nullptr);
    Vizinhos().ChamarModulo = m_chamar;
    RelogioServidor() = m_relogio;
    TesteSalao::TearDown();
  }
  QStringList Chamadas;

private:
  std::function<QDateTime()> m_relogio;
  decltype(Vizinhos().ChamarModulo) m_chamar;
  QMap<QString, std::function<bool(const QStringList&)>> m_entradas;
};

TEST_F(RelatorioRestauranteTeclado, DoSalaoAteORelatorioEDeVolta) {
  Rede("insert into vendedor (Nome,Apelido,direitosenha) values ('ANA MARIA','ANA','x')");
  // Both rows share document, desk and time; only operator, form and value differ, so a missing
  // CARTAO proves the operator filter.
  Rede("insert into caixa (Empresa,Documento,Operador,NumeroCaixa,FormaPagamento,Valor,DataHoraEmissao) values "
       "('','VN-00000001/25','ANA','01','DINHEIRO',250,'2025-03-14 20:00'),"
       "('','VN-00000001/25','JOAO','01','CARTAO',99,'2025-03-14 20:00')");
  Proceda->ListaConfigRede = QStringList{"qtdepessoasobrigatorio", "relatomelvoratotalizadorfinanceiro"};
  Proceda->ListaConfigLocal = QStringList{"gerarrelatorio", "mousevisivel"};
  ComFiguras();
  TRestaurante* r = Ativar(Abrir());
  ASSERT_NE(r, nullptr);
  ASSERT_FALSE(r->BtRelatorioRestaurante->isHidden());
  // The fast-food panel's "Relatório" opens the same report.
  const auto* rapido = r->findChild<QToolButton*>("BtFastRelato");
  ASSERT_NE(rapido, nullptr);
  EXPECT_EQ(rapido->toolTip(), "Relatório");
  const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
  bool percorreu = false;
  // The script runs while the key press that opens the dialog is still being handled, so the
  // locals captured by reference are alive.
  DefinirRoteiroModal([&](QDialog& d) {
    ::Ativar(&d);
    auto& f = static_cast<TMelvoraRelatorio&>(d);
    EXPECT_EQ(d.windowTitle(), " Relatório de Movimento de Caixa");
    EXPECT_TRUE(tela.contains(d.frameGeometry())) << tela.width() << "x" << tela.height();
    EXPECT_EQ(NomeFocado(), "DataInicioSangria");
    // The hall's operator; its desk "01" is not a desk of the list.
    EXPECT_EQ(f.CbOperador->currentText(), "ANA");
    EXPECT_EQ(f.CbCaixa->currentText(), "");
    // The tick comes from "relatomelvoratotalizadorfinanceiro" in ListaConfigRede.
    EXPECT_EQ(f.SecoesMarcadas(), QStringList{"Totalizador Financeiro"});
    // Every section in sight on its tab.
    f.PgRelatorio->setCurrentWidget(f.PgNaoFiscal);
    // Lets the tab change lay itself out before geometry and scroll bar are read.
    QCoreApplication::processEvents();
    EXPECT_TRUE(tela.contains(d.frameGeometry()));
    EXPECT_FALSE(f.CbTipo->verticalScrollBar()->isVisible());
    Tecla(Qt::Key_Return, "\r");
    EXPECT_EQ(NomeFocado(), "DataFimSangria");
    Tecla(Qt::Key_Return, "\r");
    EXPECT_EQ(NomeFocado(), "CbCaixa");
    Tecla(Qt::Key_Return, "\r");
    EXPECT_EQ(NomeFocado(), "CbOperador");
    Tecla(Qt::Key_Return, "\r");
    // The run: the operator's cash rows only, the memo showing the text.
    EXPECT_TRUE(f.PnMemoSangria->isVisible()) << Roteiro.Textos().toStdString();
    EXPECT_FALSE(f.PnRelatorio->isVisible());
    EXPECT_EQ(NomeFocado(), "MemoSangria");
    EXPECT_TRUE(tela.contains(d.frameGeometry()));
    const QStringList texto = f.MemoSangria->toPlainText().split('\n');
    EXPECT_TRUE(texto.contains("Operador [ ANA ]"));
    // 10 characters of name, 25 spaces and 11 of amount: the value ends in column 46.
    EXPECT_TRUE(texto.contains("  DINHEIRO" + QString(25, ' ') + "     250,00")) << texto.join('\n').toStdString();
    EXPECT_FALSE(f.MemoSangria->toPlainText().contains("CARTAO"));
    // The widest line whole in the memo.
    int largura = 0;
    for (const QString& l : texto) largura = qMax(largura, QFontMetrics(f.MemoSangria->font()).horizontalAdvance(l));
    EXPECT_LE(largura, f.MemoSangria->viewport()->width());
    if (const QString captura = qEnvironmentVariable("VARNEL_CAPTURA"); !captura.isEmpty())
      d.grab().save(captura + "/restaurante-relatorio.png");
    Tecla(Qt::Key_Escape);
    EXPECT_TRUE(f.PnRelatorio->isVisible());
    EXPECT_EQ(NomeFocado(), "DataInicioSangria");
    EXPECT_EQ(f.RelatorioEtapa->value(), 0);
    // Closing may destroy the dialog, so after the last Esc only this guarded pointer is
    // consulted, not d or f.
    const QPointer<QDialog> janela(&d);
    Tecla(Qt::Key_Escape);
    percorreu = janela.isNull() || !janela->isVisible();
    return 0;
  });
  r->BtRelatorioRestaurante->setFocus();
  Tecla(Qt::Key_Space, " ");
  DefinirRoteiroModal(nullptr);
  // Runs pending deferred deletions now, so the global dialog pointer can be checked for null
  // below.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // Stays false if the dialog never opened, which would otherwise skip every check in the script.
  EXPECT_TRUE(percorreu);
  // Operator ANA, an empty second argument and desk 01.
  EXPECT_TRUE(Chamadas.contains("TMelvoraRelatorio.Executar(ANA,,01)")) << Chamadas.join('\n').toStdString();
  EXPECT_TRUE(MelvoraRelatorio.isNull());
  // Running the report leaves the cash rows in place.
  EXPECT_EQ(V("select count(*) from caixa"), "2");
}

}  // namespace
