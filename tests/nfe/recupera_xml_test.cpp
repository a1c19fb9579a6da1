// The recovery of a supplier's NF-e from the national portal against the
// emulated portal: the key checked before anything is posted, the captcha
// asked for, "inexistente" and a wrong captcha told, and a held note's
// printable page converted into an NF-e XML file.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextStream>

#include "nfe/regras/xml_teste.h"
#include "nfe/servicos/nfe_enderecos.h"
#include "nfe/telas/recupera_xml.h"
#include "platform/portal_emulado.h"
#include "support/teclas_teste.h"
#include "support/teste.h"

namespace {

const QString kChaveRecuperada = QStringLiteral("35120311222333000181550010000001231123456786");

class RecuperaXmlTeste : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
    ASSERT_EQ(portal.CarregarPaginas(QStringLiteral(VARNEL_ESQUEMAS_NFE) + QStringLiteral("/../../portal_nfe")), 1);
    const QString hosts = Pasta() + QStringLiteral("/portal_servidores.ini");
    QFile f(hosts);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    QTextStream(&f) << "PORTAL.http=" << portal.Endereco() << "\nPORTAL.https=" << portal.Endereco() << "\n";
    f.close();
    NotaUtil::DefinirArquivoServidores(hosts);
  }
  void tecla(int t, const QString& texto = QString()) {
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    TeclaTeste(QApplication::focusWidget(), t, texto);
    QApplication::processEvents();
  }
  TPortalEmulado portal;
};

TEST_F(RecuperaXmlTeste, ChaveCaptchaInexistenteEConversao) {
  for (const QSize tamanho : {QSize(1024, 768), QSize(1366, 768)}) {
    SCOPED_TRACE(tamanho.width());
    auto* j = new TRecuperaXML;
    j->show();
    j->activateWindow();
    QApplication::processEvents();
    EXPECT_LE(j->width(), tamanho.width());
    ASSERT_FALSE(j->Image1->pixmap().isNull());
    EXPECT_FALSE(j->btnNovaConsulta->isEnabled());
    ASSERT_EQ(QApplication::focusWidget(), j->edtCaptcha);

    // A wrong check digit: refused before anything is posted; the box keeps the digits.
    const int postadas = portal.Postagens();
    j->edtChaveNFe->setFocus();
    DigitarTeste(QApplication::focusWidget(), "3512 0311.2223-3300 0181 5500 1000 0001 2311 2345 6780");
    j->SpeedButton1->click();
    EXPECT_TRUE(Roteiro.Mostrou("ANA, Chave Inválida.")) << Roteiro.Textos().toStdString();
    EXPECT_EQ(j->edtChaveNFe->text(), "35120311222333000181550010000001231123456780");
    EXPECT_EQ(portal.Postagens(), postadas);

    // No captcha typed.
    Roteiro.Limpar();
    j->edtChaveNFe->setText(kChaveRecuperada);
    j->SpeedButton1->click();
    EXPECT_TRUE(Roteiro.Mostrou("ANA, digite o valor da imagem.")) << Roteiro.Textos().toStdString();
    EXPECT_EQ(portal.Postagens(), postadas);

    // A key the portal does not hold.
    Roteiro.Limpar();
    j->edtChaveNFe->setText("35120311222333000181550010000001241123456783");
    j->edtCaptcha->setFocus();
    DigitarTeste(QApplication::focusWidget(), portal.Captcha());
    j->SpeedButton1->click();
    EXPECT_TRUE(Roteiro.Mostrou("ANA, NF-e INEXISTENTE na base nacional")) << Roteiro.Textos().toStdString();
    EXPECT_TRUE(j->btnNovaConsulta->isEnabled());
    EXPECT_TRUE(j->ArquivoXml.isEmpty());

    // A wrong captcha lands elsewhere.
    Roteiro.Limpar();
    j->btnNovaConsulta->click();
    j->edtChaveNFe->setText(kChaveRecuperada);
    j->edtCaptcha->setText("ERRADO");
    j->SpeedButton1->click();
    EXPECT_TRUE(Roteiro.Mostrou("rrro carregando URL: " + portal.Endereco() + "/portal/erro.aspx"))
        << Roteiro.Textos().toStdString();

    // The note held: its printable page becomes the XML file; typed as a user does.
    Roteiro.Limpar();
    j->btnNovaConsulta->click();
    ASSERT_EQ(QApplication::focusWidget(), j->edtCaptcha);
    DigitarTeste(QApplication::focusWidget(), portal.Captcha());
    if (const QString captura = qEnvironmentVariable("VARNEL_CAPTURA"); !captura.isEmpty())
      j->grab().save(captura + QStringLiteral("/recupera-xml-%1.png").arg(tamanho.width()));
    j->edtChaveNFe->clear();
    j->edtChaveNFe->setFocus();
    DigitarTeste(QApplication::focusWidget(), kChaveRecuperada);
    tecla(Qt::Key_Return);
    const QString arquivo = Pasta() + "/txt/" + kChaveRecuperada + "-nfe.xml";
    EXPECT_EQ(j->ArquivoXml, arquivo) << Roteiro.Textos().toStdString();
    EXPECT_TRUE(Roteiro.Mostrou("XML " + arquivo + " gerado com sucesso!"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(xmllintAceita(xml));
    EXPECT_EQ(xml.count("<det "), 3);
    EXPECT_TRUE(j->btnNovaConsulta->isEnabled());
    QFile::remove(arquivo);
    delete j;
  }
}

}  // namespace
