// The pre-printed boleto and its designer on the private server, offscreen:
// one boleto for the sum of the rows, the refusals, the instructions with
// the invoice, the fields at the bank's positions, and the designer's
// default layout, dragging, narrowing, saving before the preview and the
// closing question.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>

#include "finance/telas/boleto_bancario.h"
#include "finance/telas/boleto_impressao.h"
#include "platform/aplicacao.h"
#include "printing/pre_impressao_relatorio.h"
#include "printing/telas/paineis_previa.h"
#include "printing/telas/pre_imprime_novo.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "support/impressora_arquivo.h"
#include "support/teste.h"

namespace {

// Drives the pre-printed boleto and its designer with no look at paper: a hook on the report shown
// keeps a copy of its first band and the text of its rows, which the tests compare with the
// positions stored in the table banco.
class BoletoPreImpresso : public TesteComImpressoraArquivo {
protected:
  void SetUp() override {
    TesteComImpressoraArquivo::SetUp();
    m_generico = std::make_unique<TGenericoDb>();
    m_generico->CriaBanco();
    m_generico->CriaConta();
    m_generico->CriaTmpBoleto();
    Rede("delete from banco");
    // Bradesco is configured, with the place of payment switched on and positions filled in; Itaú
    // has zeros and F, which the screen takes as not configured. The two rows serve as the
    // accepted and the refused case.
    Rede("insert into banco (codigo,descricao,instrucao,emitirlocal,localpagamentotop,instrucaotop) values "
         "('237','Bradesco','Não aceitar cheque d''outra praça','T',40,150),('341','Itau','','F',0,0)");
    Rede("update banco set localpagamentoleft=30 where codigo='237'");
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
    Proceda->DataDisplay.Text = QStringLiteral("13/12/2026");
    // Called with the report when it is shown. The cast to a reference throws if the report is not
    // a layout one. The rows are read to the end here because the report's data need not outlive
    // the call; each is kept as value, bar, instruction.
    RelatorioMostrado() = [this](TRelatorio& r) {
      auto& l = dynamic_cast<TRelatorioLayout&>(r);
      m_banda = l.Layout.Bandas.front();
      m_linhas.clear();
      for (bool ha = l.Dados->Primeiro(); ha; ha = l.Dados->Proximo())
        m_linhas << l.Dados->Valor(QStringLiteral("ValorPrevisto")) + QLatin1Char('|') +
                        l.Dados->Valor(QStringLiteral("Instrucao"));
    };
  }
  void TearDown() override {
    // The hook holds a pointer to this fixture, so it must be cleared before the fixture is
    // destroyed, or the next report shown would call into a dead object.
    RelatorioMostrado() = nullptr;
    // The tests open several windows without keeping them all, so they are looked up by type and
    // deleted while the tables still exist.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<TBoletoBancario*>(w) || qobject_cast<TDefineBoleto*>(w) || qobject_cast<TBoletoImpressao*>(w))
        delete w;
    m_generico.reset();
    TesteComImpressoraArquivo::TearDown();
  }
  void Rede(const QString& sql) { Proceda->VarnelRede.Executar(sql); }
  QString V(const QString& sql) { return Proceda->ValorSql(sql, &Proceda->VarnelRede); }
  // Writes to the work table alone, with no receivable behind it, and with fixed dates so that
  // what is printed does not vary with the day.
  void Linha(const char* documento, const char* conta, double valor, const char* nf = "") {
    Proceda->Tmp.Executar(QStringLiteral("insert into boleto (datadocumento,datavencimento,valorprevisto,documento,"
                                         "clienteconta,nf) values ('2026-12-13','2027-01-13',%1,'%2','%3','%4')")
                              .arg(valor)
                              .arg(QString::fromLatin1(documento), QString::fromLatin1(conta),
                                   QString::fromLatin1(nf)));
  }
  // Opens the window with the pre-printed option clicked, which brings up the list of banks, and
  // picks the bank by its text. A name not in the list gives index -1, which leaves no bank
  // chosen.
  TBoletoBancario* Tela(const char* banco) {
    auto* t = new TBoletoBancario;
    t->show();
    t->CkBoletoMatricial->click();
    t->CbBancoMatricial->setCurrentIndex(t->CbBancoMatricial->findText(QString::fromLatin1(banco)));
    return t;
  }
  // A press, movements and a release on a field, at positions inside it.
  static void Arrastar(QWidget* campo, QPoint de, const std::vector<QPoint>& movimentos) {
    // Events are sent straight to the field, with no real pointer. Each global position is
    // computed when its event is built, after the field has answered the previous one, so a point
    // is relative to where the field is at that moment. movimentos must not be empty, since the
    // release uses its last point.
    QMouseEvent aperto(QEvent::MouseButtonPress, de, campo->mapToGlobal(de), Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
    QApplication::sendEvent(campo, &aperto);
    for (QPoint p : movimentos) {
      QMouseEvent m(QEvent::MouseMove, p, campo->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(campo, &m);
    }
    QMouseEvent solta(QEvent::MouseButtonRelease, movimentos.back(), campo->mapToGlobal(movimentos.back()),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(campo, &solta);
  }
  // Does nothing unless VARNEL_CAPTURA names a folder; then it saves a picture of the window,
  // shrunk to at most 1366 by 768.
  void Capturar(QWidget* janela, const char* nome) {
    const QString pasta = qEnvironmentVariable("VARNEL_CAPTURA");
    if (pasta.isEmpty()) return;
    janela->resize(std::min(janela->width(), 1366), std::min(janela->height(), 768));
    janela->grab().save(pasta + QLatin1Char('/') + QString::fromLatin1(nome));
  }

  std::unique_ptr<TGenericoDb> m_generico;
  // Taken by the hook in SetUp: a copy of the band, still readable after the report is gone, and
  // one text per row of the last report shown.
  TBandaRelatorio m_banda;
  QStringList m_linhas;
};

TEST_F(BoletoPreImpresso, ValorUnicoNaPosicaoDoBancoComANota) {
  Linha("DOC-1", "Bradesco", 10, "77");
  Linha("DOC-2", "Bradesco", 20);
  Linha("DOC-3", "Bradesco", 30);
  TBoletoBancario* t = Tela("Bradesco");
  // Asks for one boleto for the whole selection instead of one per row.
  t->CkUnico->click();
  Capturar(t, "boleto-bancario.png");
  EXPECT_LE(t->width(), 1024);
  EXPECT_LE(t->height(), 768);
  EXPECT_THROW(t->SigaBoletoClick(), EAbort) << Roteiro.Textos().toStdString();  // after the preview
  // 10, 20 and 30 become a single row of 60,00. The one invoice present, 77, goes on a line before
  // the bank's instruction, and the rows without an invoice add nothing.
  EXPECT_EQ(m_linhas, QStringList{"60,00|NF=77\r\nNão aceitar cheque d'outra praça"});
  // The work table itself was reduced from three rows to one, not just the printed report.
  EXPECT_EQ(Proceda->ValorSql("select count(*) from boleto", &Proceda->Tmp), "1");
  const TCampoRelatorio* local = m_banda.Campo(QStringLiteral("LocalPagamento"));
  EXPECT_TRUE(local->Visivel);
  EXPECT_EQ(local->Texto, "Pagar em Qualquer Banco até o Vencimento");
  // Left 30 and top 40 come from the bank's row, so the report follows the stored positions.
  EXPECT_EQ(QPoint(local->Left, local->Top), QPoint(30, 40));
  EXPECT_EQ(m_banda.Campo(QStringLiteral("Instrucao"))->Top, 150);
}

TEST_F(BoletoPreImpresso, RecusasDoBoletoMatricial) {
  Linha("DOC-1", "Itau", 10);
  // Without a bank the handler aborts with EAbort; for a bank not yet configured, below, it
  // returns normally and the window goes away.
  TBoletoBancario* t = Tela("");
  EXPECT_THROW(t->SigaBoletoClick(), EAbort);
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Para Boleto Matricial é necessário informar o Banco !!!"));
  QPointer<TBoletoBancario> itau = Tela("Itau");
  itau->SigaBoletoClick();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, não é possível imprimir Boleto para o [Itau] pois ele não foi configurado, para "
                              "configurar Click no Botão abaixo !!!"));
  EXPECT_FALSE(itau && itau->isVisible());
}

TEST_F(BoletoPreImpresso, DesenhistaDeLayout) {
  // Reads the positions as top and left pairs, in the same order as the designer's Campos, and the
  // switch for the place of payment at the end.
  const QString colunas = "select concat_ws(',',localpagamentotop,localpagamentoleft,vencimentotop,vencimentoleft,"
                          "dataemissaotop,dataemissaoleft,documentotop,documentoleft,valortop,valorleft,instrucaotop,"
                          "instrucaoleft,complementotop,complementoleft,emitirlocal) from banco where codigo='341'";
  QPointer<TDefineBoleto> d = new TDefineBoleto;
  d->Abrir(QStringLiteral("ITAU"));  // ignoring case
  d->show();
  Capturar(d, "define-boleto.png");
  EXPECT_LE(d->width(), 1024);
  EXPECT_LE(d->height(), 768);
  const QString padrao = "23,16,23,608,78,16,78,96,102,569,130,16,253,16,F";
  // Nothing has been saved by hand yet: opening the designer on a bank without a layout already
  // stored the default one in its row.
  EXPECT_EQ(V(colunas), padrao);

  // Moved by the mouse, then left without saving: the row stays.
  QLabel* valor = d->Campos[4];
  // From (5,5) to (25,15) is 20 to the right and 10 down, so the field goes from (569,102) to
  // (589,112).
  Arrastar(valor, {5, 5}, {{5, 5}, {25, 15}});
  EXPECT_EQ(valor->pos(), QPoint(589, 112));
  EXPECT_TRUE(d->Status->text().startsWith("Em Foco -> Valor Documento"));
  d->close();
  // The change is noticed on closing and the question is asked; the row keeps the default, so the
  // moved position was dropped.
  EXPECT_TRUE(Roteiro.Mostrou("ANA, O Lay-Out foi Alterado deseja grava-lo ?"));
  EXPECT_EQ(V(colunas), padrao);

  // Narrowed from the right edge, one pixel a movement, never widened.
  d = new TDefineBoleto;
  d->Abrir(QStringLiteral("Itau"));
  d->show();
  QLabel* doc = d->Campos[3];
  const int largura = doc->width();
  // Pressed on the last pixel column, the field is resized instead of moved. The first two
  // movements go left and take one pixel each, whatever their length; the third goes right and is
  // ignored, hence two pixels less.
  Arrastar(doc, {largura - 1, 5}, {{largura - 10, 5}, {largura - 20, 5}, {largura + 40, 5}});
  EXPECT_EQ(doc->width(), largura - 2);
  // "&Preview" saves first.
  Arrastar(d->Campos[1], {3, 3}, {{3, 3}, {13, 3}});
  // Previewing clears the changed mark and stores the layout without a question.
  d->Imprimir->click();
  EXPECT_FALSE(d->LayoutAlterado);
  // Just the left of the due date differs from the default, 608 plus 10. The value's move was
  // dropped with the first window, and the narrowed width is not among these columns.
  EXPECT_EQ(V(colunas), "23,16,23,618,78,16,78,96,102,569,130,16,253,16,F");
  EXPECT_EQ(m_linhas.size(), 1);  // the designer's sample row
  // The default layout has emitirlocal F, so the place of payment is in the band but not shown.
  EXPECT_FALSE(m_banda.Campo(QStringLiteral("LocalPagamento"))->Visivel);
}

}  // namespace
