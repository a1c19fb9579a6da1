// The certificate dialog as a user meets it: the store's certificates
// listed, one chosen with the keys, Escape cancelling.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QTreeWidget>

#include "nfe/servicos/nfe_configuracoes.h"
#include "nfe/telas/seletor_certificado.h"
#include "support/certificados_teste.h"
#include "support/teste.h"

namespace {

// Must be called before the chooser opens: the zero timer only queues the work, which then runs
// inside the dialog's own event loop while the caller is blocked. baixar is the number of Down
// presses sent before tecla.
void teclarNoDialogo(Qt::Key tecla, int baixar) {
  QTimer::singleShot(0, [tecla, baixar] {
    auto* d = qobject_cast<TFormSeletorCertificado*>(QApplication::activeModalWidget());
    // A failure here ends only this lambda, not the test that queued it.
    ASSERT_NE(d, nullptr);
    QWidget* foco = d->Lista();
    foco->setFocus();
    for (int i = 0; i < baixar; ++i) {
      QKeyEvent baixo(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
      QApplication::sendEvent(foco, &baixo);
    }
    QKeyEvent e(QEvent::KeyPress, tecla, Qt::NoModifier);
    // Escape goes to the dialog itself; other keys go to the list, which holds the selection.
    QApplication::sendEvent(tecla == Qt::Key_Escape ? static_cast<QWidget*>(d) : foco, &e);
  });
}

TEST(SeletorCertificado, EscolheComAsTeclasOuCancela) {
  const certificados_teste::TCertificadosTeste& t = certificados_teste::Certificados();
  DefinirSeletorCertificado(EscolherCertificado);
  TCertificadosConf c;
  c.PastaRepositorio = t.Repositorio;
  const QList<TCertificadoInfo> lista = TRepositorioCertificados(t.Repositorio).Certificados();
  // The checks below index lista.at(1), so a different count stops the test here.
  ASSERT_EQ(lista.size(), 2);
  // One Down moves from the first row to the second, so Return picks index 1.
  teclarNoDialogo(Qt::Key_Return, 1);
  EXPECT_EQ(c.SelecionarCertificado(), lista.at(1).NumeroSerie);
  EXPECT_EQ(c.DataVenc(), lista.at(1).ValidoAte);
  teclarNoDialogo(Qt::Key_Escape, 0);
  // Cancelling keeps the earlier choice: the number is still that of index 1.
  EXPECT_EQ(c.SelecionarCertificado(), lista.at(1).NumeroSerie);

  TFormSeletorCertificado d(lista, QStringLiteral("Certificado(s) Digital(is) disponível(is)"),
                            QStringLiteral("Selecione o Certificado Digital para uso no aplicativo"));
  d.show();
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Certificado(s) Digital(is) disponível(is)"));
  d.hide();

  // Asked from a window, the chooser is over it and modal to it; Esc on it
  // gives that window the keys back.
  QWidget janela;
  janela.show();
  QApplication::setActiveWindow(&janela);
  QWidget* dono = nullptr;
  Qt::WindowModality modalidade = Qt::NonModal;
  // Queued ahead of the Escape so that parent and modality are read while the dialog is still
  // open.
  QTimer::singleShot(0, [&] {
    if (auto* aberto = qobject_cast<TFormSeletorCertificado*>(QApplication::activeModalWidget())) {
      dono = aberto->parentWidget();
      modalidade = aberto->windowModality();
    }
  });
  teclarNoDialogo(Qt::Key_Escape, 0);
  c.SelecionarCertificado();
  EXPECT_EQ(dono, &janela);
  EXPECT_EQ(modalidade, Qt::WindowModal);
  EXPECT_FALSE(janela.isMinimized());
  EXPECT_EQ(d.Lista()->topLevelItem(0)->text(0), QStringLiteral("EMPRESA TESTE LTDA:11222333000181"));
  EXPECT_LE(d.width(), 1024);
  // The chooser is set outside c, so it is emptied here rather than left for later tests.
  DefinirSeletorCertificado({});
}

}  // namespace
