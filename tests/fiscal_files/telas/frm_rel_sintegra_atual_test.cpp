// The Sintegra window: a run at the keyboard on the screens the program
// supports, the company checks of a multi-company installation, the fiscal
// menu's run, and a delivery that fails and keeps the earlier file.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include "fiscal_files/dados/sped_banco_teste.h"
#include "fiscal_files/telas/frm_rel_sintegra_atual.h"
#include "support/sintegra/verificador_sintegra.h"

#include "support/teclas_teste.h"

namespace {

class JanelaSintegra : public SpedBancoTeste {
protected:
  void SetUp() override {
    SpedBancoTeste::SetUp();
    TGenericoDb().CriaTributo();
    Proceda->DataDisplay.Text = QStringLiteral("15/07/2012");
    Documento("VN-0001", "1", "JOSE", "101", "5102", 90);
    Linha("VN-0001", "A", 3, 90, 18);
  }
  void TearDown() override {
    delete janela;
    SpedBancoTeste::TearDown();
  }
  void Abrir() {
    janela = new TFrmRelSintegraAtual;
    janela->setAttribute(Qt::WA_DeleteOnClose, false);
    janela->show();
    janela->FormShow();
  }
  // The window on June 2012, the button pressed.
  void GerarJunho() {
    if (!janela) Abrir();
    janela->InicioEspecial->setText("01/06/2012");
    janela->FimEspecial->setText("30/06/2012");
    janela->BtSigaClick();
  }
  void Tecla(QWidget* w, int tecla, const QString& texto = {}) { TeclaTeste(w, tecla, texto); }
  void Digitar(QWidget* w, const QString& texto) { DigitarTeste(w, texto); }
  void Marcar(QListWidget* lista, const QString& item) {
    lista->setFocus();
    for (int i = 0; i < lista->count(); ++i)
      if (lista->item(i)->text() == item) lista->setCurrentRow(i);
    Tecla(lista, Qt::Key_Space, " ");
  }
  void Siga() {
    janela->BtSiga->setFocus();
    Tecla(janela->BtSiga, Qt::Key_Space, " ");
  }
  QString Txt(const QString& nome) const { return Pasta() + "/txt/" + nome; }

  TFrmRelSintegraAtual* janela = nullptr;
};

TEST_F(JanelaSintegra, PeloTeclado) {
  Abrir();
  // The window fits the screen and shows every control whole.
  const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_TRUE(tela.contains(janela->frameGeometry())) << tela.width() << "x" << tela.height();
  for (QWidget* w : janela->PnGeral->findChildren<QWidget*>())
    if (w->isVisible()) {
      EXPECT_TRUE(janela->rect().contains(QRect(w->mapTo(janela, QPoint(0, 0)), w->size()))) << w->objectName().toStdString();
    }
  // Single company: no company panel.
  EXPECT_TRUE(janela->PnEmpresaEspecial->isHidden());
  EXPECT_EQ(janela->InicioEspecial->text(), "01/07/2012");
  QApplication::setActiveWindow(janela);
  janela->InicioEspecial->setFocus();
  janela->InicioEspecial->selectAll();
  Digitar(janela->InicioEspecial, "01062012");
  janela->FimEspecial->selectAll();
  Digitar(janela->FimEspecial, "30062012");
  EXPECT_EQ(janela->FimEspecial->text(), "30/06/2012");
  Marcar(janela->CkSintegraOpcao, "Não Gerar ( Tipo 51 )");
  EXPECT_TRUE(janela->Opcao("Não Gerar ( Tipo 51 )"));
  if (const QString captura = qEnvironmentVariable("VARNEL_CAPTURA"); !captura.isEmpty())
    janela->grab().save(captura + "/sintegra.png");
  Siga();
  EXPECT_TRUE(Roteiro.Mostrou("Arquivo (sintegra.txt) Gerado no Diretório (" + Pasta() + "/txt)"))
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(VerificadorSintegra::VerificarArquivo(Txt("sintegra.txt")).join('\n'), QString());
  EXPECT_FALSE(QFile::exists(Pasta() + "/SINTEGRA.TXT"));
  EXPECT_EQ(Linhas(Txt("sintegra.txt")).filter(QRegularExpression("^50")).size(), 1);
}

// Esc leaves the window from any of its fields, as "Sair" does.
TEST_F(JanelaSintegra, EscFechaAJanela) {
  Abrir();
  for (QWidget* foco : {static_cast<QWidget*>(janela->InicioEspecial), static_cast<QWidget*>(janela->CkSintegraOpcao),
                        static_cast<QWidget*>(janela->BtSiga)}) {
    SCOPED_TRACE(foco->objectName().toStdString());
    janela->show();
    QApplication::setActiveWindow(janela);
    foco->setFocus();
    Tecla(foco, Qt::Key_Escape);
    EXPECT_FALSE(janela->isVisible());
  }
}

TEST_F(JanelaSintegra, EmpresasDoGrupo) {
  Proceda->MultiEmpresa.Text = QStringLiteral("S");
  Rede("insert into empresa (Descricao,RazaoSocial,CNPJ,SiglaEstado,InscricaoEstadual,Cidade,Endereco,Numero) values "
       "('LOJA 1','LOJA UM LTDA','11444777000161','SP','110042490114','SAO PAULO','RUA X','1')");
  Abrir();
  EXPECT_FALSE(janela->PnEmpresaEspecial->isHidden());
  EXPECT_GE(janela->CbEmpresaTxt->findText("LOJA 1"), 0);
  janela->InicioEspecial->setText("01/06/2012");
  janela->FimEspecial->setText("30/06/2012");
  janela->BtSigaClick();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, é necessário definir a Empresa !!!"));
  janela->CbEmpresaTxt->setCurrentIndex(janela->CbEmpresaTxt->findText("LOJA 1"));
  janela->BtSigaClick();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, a empresa [LOJA 1] não está marcada em Empresa Operacional !!!"));
  EXPECT_FALSE(QFile::exists(Txt("LOJA 1.txt")));
  Marcar(janela->CkEmpresaGerencial, "LOJA 1");
  // The company's record-10 codes are not set: the window names them where
  // they are kept, and writes nothing.
  janela->BtSigaClick();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, o registro 10 do Sintegra precisa dos códigos de convênio (1, 2 ou 3), natureza "
                              "das operações (1, 2 ou 3) e finalidade do arquivo (1, 2, 3 ou 5): defina na Tabela de "
                              "Empresas, empresa [LOJA 1] [Convênio], [Nat Operação], [Código Arquivo]. O arquivo não "
                              "foi gerado."))
      << Roteiro.Textos().toStdString();
  EXPECT_FALSE(QFile::exists(Txt("LOJA 1.txt")));
  EXPECT_FALSE(QFile::exists(Pasta() + "/LOJA 1.txt"));
  Rede("update empresa set CodigoConvenio='3',CodigoNatureza='3',CodigoArquivo='1' where descricao='LOJA 1'");
  janela->BtSigaClick();
  EXPECT_TRUE(Roteiro.Mostrou("Arquivo (LOJA 1.txt) Gerado no Diretório"));
  const QStringList l = Linhas(Txt("LOJA 1.txt"));
  ASSERT_EQ(l.size(), 3);  // the sale belongs to LOJA, not to LOJA 1
  EXPECT_EQ(l[0].mid(2, 14), "11444777000161");
  EXPECT_EQ(VerificadorSintegra::VerificarArquivo(Txt("LOJA 1.txt")).join('\n'), QString());
}

// A single company whose purpose code is not one of the convention's:
// named with its setting, nothing written; set, the file follows the layout.
TEST_F(JanelaSintegra, CodigosDoRegistro10DaConfiguracao) {
  Rede("update configgeral set CodigoConvenio='3',CodigoNatureza='',CodigoArquivo='4'");
  GerarJunho();
  EXPECT_TRUE(Roteiro.Mostrou("defina na Configuração, página \"Sped, Sintegra e DMS\" [Natureza Operação], [Código "
                              "Arquivo]. O arquivo não foi gerado."))
      << Roteiro.Textos().toStdString();
  EXPECT_FALSE(QFile::exists(Txt("sintegra.txt")));
  EXPECT_FALSE(QFile::exists(Pasta() + "/SINTEGRA.TXT"));
  Rede("update configgeral set CodigoNatureza='3',CodigoArquivo='1'");
  janela->BtSigaClick();
  EXPECT_TRUE(Roteiro.Mostrou("Arquivo (sintegra.txt) Gerado no Diretório")) << Roteiro.Textos().toStdString();
  const QStringList l = Linhas(Txt("sintegra.txt"));
  ASSERT_FALSE(l.isEmpty());
  EXPECT_EQ(l[0].mid(123, 3), "331");
  EXPECT_EQ(VerificadorSintegra::VerificarArquivo(Txt("sintegra.txt")).join('\n'), QString());
}

// An amount wider than its field: the record and the field's position
// are told, the working file goes and the file of the txt folder stays.
TEST_F(JanelaSintegra, ValorMaiorQueOCampo) {
  Documento("VN-0002", "1", "JOSE", "102", "5102", 1e12);
  Linha("VN-0002", "A", 1, 1e12, 18);
  QDir().mkpath(Pasta() + "/txt");
  EscreverArquivo("txt/sintegra.txt", "anterior\r\n");
  GerarJunho();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, O valor 1.000.000.000.000,00 não cabe no campo da posição 57 (13 posições) do "
                              "registro 50: o arquivo não foi gravado."))
      << Roteiro.Textos().toStdString();
  EXPECT_FALSE(QFile::exists(Pasta() + "/SINTEGRA.TXT"));
  QFile anterior(Txt("sintegra.txt"));
  ASSERT_TRUE(anterior.open(QIODevice::ReadOnly));
  EXPECT_EQ(anterior.readAll(), QByteArray("anterior\r\n"));
}

TEST_F(JanelaSintegra, MenuFiscalEEntregaQueFalha) {
  ASSERT_TRUE(EntradaGerarSintegra({"01/06/2012", "30/06/2012", "30/06/2012", "", "PAF_SINTEGRA.txt"}));
  // The fiscal menu's file is told once signed, by the menu: not here.
  EXPECT_FALSE(Roteiro.Mostrou("Gerado no Diretório")) << Roteiro.Textos().toStdString();
  const QStringList l = Linhas(Txt("PAF_SINTEGRA.txt"));
  EXPECT_EQ(VerificadorSintegra::VerificarArquivo(Txt("PAF_SINTEGRA.txt")).join('\n'), QString());
  EXPECT_FALSE(l.filter(QRegularExpression("^75")).isEmpty());
  // A target that cannot be replaced: the earlier file stays whole and no
  // success is told.
  QFile anterior(Txt("PAF_SINTEGRA.txt"));
  ASSERT_TRUE(anterior.setPermissions(QFileDevice::ReadOwner));
  Documento("VN-0002", "1", "JOSE", "102", "5102", 10);
  Linha("VN-0002", "B", 1, 10, 18);
  const int sucessos = int(Roteiro.Textos().count("Gerado no Diretório"));
  EXPECT_FALSE(EntradaGerarSintegra({"01/06/2012", "30/06/2012", "30/06/2012", "", "PAF_SINTEGRA.txt"}));
  EXPECT_EQ(Roteiro.Textos().count("Gerado no Diretório"), sucessos);
  EXPECT_EQ(Linhas(Txt("PAF_SINTEGRA.txt")), l);
  anterior.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

}  // namespace
