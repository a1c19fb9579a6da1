// The SPED generator window: its checks before a run, the pre-validation,
// the duplicates question, the criticisms in "Obs", a stopped run that keeps
// the earlier file, the fiscal menu's run, and a run at the keyboard.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include "fiscal_files/dados/sped_banco_teste.h"
#include "fiscal_files/telas/frm_sped_fiscal.h"
#include "platform/aplicacao.h"
#include "shared/janelas_botoes.h"

#include "support/teclas_teste.h"

namespace {

class JanelaSped : public SpedBancoTeste {
protected:
  void SetUp() override {
    SpedBancoTeste::SetUp();
    Proceda->DataDisplay.Text = QStringLiteral("15/07/2012");
    janela = new TFrmSpedFiscal;
    janela->setAttribute(Qt::WA_DeleteOnClose, false);
    janela->resize(1000, 640);
    janela->show();
    janela->FormShow();
    janela->InicioEspecialfiscal->setText("01/06/2012");
    janela->FimEspecialFiscal->setText("30/06/2012");
    Documento("VN-0001", "1", "MARIA", "101", "5102", 90);
    Linha("VN-0001", "A", 3, 90, 18);
  }
  void TearDown() override {
    delete janela;
    SpedBancoTeste::TearDown();
  }
  QString Arquivo() const { return Pasta() + "/txt/SpedFiscal.txt"; }
  void Tecla(QWidget* w, int tecla, const QString& texto = {}) { TeclaTeste(w, tecla, texto); }
  void Digitar(QWidget* w, const QString& texto) { DigitarTeste(w, texto); }
  void Gerar() {
    try {
      janela->BtGerarClick();
    } catch (const EAbort&) {
    }
  }

  // The colour the last "Arquivo (...) Gerado ..." was shown in (-1: none shown).
  int CorDoArquivoGerado() const {
    int cor = -1;
    for (const MensagemMostrada& m : Roteiro.Mensagens())
      if (m.Texto.contains(QStringLiteral("Gerado no Diretório"))) cor = m.Cor;
    return cor;
  }

  TFrmSpedFiscal* janela = nullptr;
};

TEST_F(JanelaSped, ChecagensAntesDeGerar) {
  // Nothing ticked: no file.
  Gerar();
  EXPECT_TRUE(Roteiro.Mostrou("Selecione pelo menos um dos Dados a Processar!"));
  EXPECT_FALSE(QFile::exists(Arquivo()));
  // Block H without the inventory date.
  TFrmSpedFiscal::Marcar(janela->CkListSpedTipo, "Venda");
  TFrmSpedFiscal::Marcar(janela->CkListSpedBlocos, "Bloco H");
  Gerar();
  EXPECT_TRUE(Roteiro.Mostrou("Informe a data do inventário para continuar!"));
  EXPECT_FALSE(QFile::exists(Arquivo()));
  // A company whose city has no code.
  Rede("update cidade set cidadecodigo='' where cidade='SALVADOR'");
  janela->SpedDataInvent->setText("30/06/2012");
  Gerar();
  EXPECT_TRUE(Roteiro.Mostrou("(Código da cidade [SALVADOR] está em branco na tabela de cidades)"));
  EXPECT_FALSE(QFile::exists(Arquivo()));
  // "Nota Fiscal Cancelada" is offered and enters the filter.
  TFrmSpedFiscal::Marcar(janela->CkListSpedTipo, "Nota Fiscal Cancelada");
  TFrmSpedFiscal::Marcar(janela->CkListSpedTipo, "Compra consignada");
  EXPECT_EQ(janela->FiltroTipos(), "F1C");
}

TEST_F(JanelaSped, DuplicadosParamOuSeguem) {
  QDir().mkpath(Pasta() + "/txt");
  {
    QFile anterior(Arquivo());
    ASSERT_TRUE(anterior.open(QIODevice::WriteOnly));
    anterior.write("arquivo anterior\r\n");
  }
  Documento("VN-0001", "1", "MARIA", "101", "5102", 90);
  TFrmSpedFiscal::Marcar(janela->CkListSpedTipo, "Venda");
  for (const char* b : {"Bloco 0", "Bloco C", "Bloco 9"}) TFrmSpedFiscal::Marcar(janela->CkListSpedBlocos, b);
  // "SIM" stops: "Obs" lists the duplicate and the earlier file stays as it was.
  Roteiro.Responder("SIM");
  Gerar();
  EXPECT_TRUE(janela->MemoSpedValid->toPlainText().contains("duplicidade de registro: LOJA - VN-0001 Repete 2 vezes"));
  EXPECT_EQ(janela->TabCentral->currentWidget(), janela->Validacao);
  QFile mantido(Arquivo());
  ASSERT_TRUE(mantido.open(QIODevice::ReadOnly));
  EXPECT_EQ(mantido.readAll(), QByteArray("arquivo anterior\r\n"));
  mantido.close();
  // "NAO" goes on and writes the file, which follows the layout.
  Roteiro.Responder("NAO");
  Gerar();
  EXPECT_TRUE(Roteiro.Mostrou("Arquivo (SpedFiscal.txt) Gerado no Diretório (" + Pasta() + "/txt)"));
  EXPECT_EQ(VerificadorEfd::VerificarArquivo(Arquivo()).join('\n'), QString());
  EXPECT_EQ(Registros(Linhas(Arquivo()), "C100").size(), 2);
  EXPECT_FALSE(janela->edtTXT->toPlainText().isEmpty());
}

TEST_F(JanelaSped, PreValidacaoECriticas) {
  // Registrations with "ise" are listed and the file is made without a question.
  Rede("update cliente set inscricaoestadual='ISENTO' where fantasia='MARIA'");
  Rede("update fornec set inscricaoestadual='isento'");
  TFrmSpedFiscal::Marcar(janela->CkListSpedTipo, "Venda");
  for (const char* b : {"Bloco 0", "Bloco C", "Bloco 9"}) TFrmSpedFiscal::Marcar(janela->CkListSpedBlocos, b);
  janela->ckPrevalidacao->setChecked(true);
  // A participant with a wrong CNPJ: its criticism reaches "Obs" and the closing message.
  Rede("update cliente set cpf='',cgc='11444777000162' where fantasia='MARIA'");
  Gerar();
  const QString prevalidacao = janela->memovalidacao->toPlainText();
  EXPECT_TRUE(prevalidacao.contains(
      "O campo Inscrição Estadual na tabela de clientes está inválido verifique, cliente [MARIA]"));
  EXPECT_TRUE(prevalidacao.contains("na tabela de Fornecedores está inválido verifique, Fornecedor [DISTRIBUIDORA]"));
  EXPECT_FALSE(Roteiro.Mostrou("Foram encontrado registros com Inconsistência"));
  EXPECT_TRUE(QFile::exists(Arquivo()));
  EXPECT_TRUE(janela->MemoSpedValid->toPlainText().contains("11444777000162"));
  EXPECT_TRUE(Roteiro.Mostrou("crítica(s): veja a aba \"Obs\""));
  EXPECT_EQ(CorDoArquivoGerado(), CorMensagem::Amarelo);
  // An item without its ICMS is an inconsistency: the question, and "NAO" stops.
  Rede("insert into vendadet (empresa,numero,codigo,qtde,total,icms,sittrib,data,tipo) values "
       "('LOJA','VN-0002','A',1,10,0,'000','2012-06-20','1')");
  QFile::remove(Arquivo());
  Roteiro.Responder("NAO");
  Gerar();
  EXPECT_TRUE(Roteiro.Mostrou("Foram encontrado registros com Inconsistência"));
  EXPECT_TRUE(janela->memovalidacao->toPlainText().contains("exige o preenchimento do campo icms, Documento [VN-0002]"));
  EXPECT_FALSE(QFile::exists(Arquivo()));
}

// A period that ends after today: the file is written with the days so
// far, told as such, its warning in "Obs" and not counted as a criticism.
TEST_F(JanelaSped, PeriodoAindaAbertoEAviso) {
  const QDate hoje = QDate::currentDate();
  const QDate inicio(hoje.year() + 1, hoje.month(), 1);
  janela->InicioEspecialfiscal->setText(inicio.toString("dd/MM/yyyy"));
  janela->FimEspecialFiscal->setText(inicio.addMonths(1).addDays(-1).toString("dd/MM/yyyy"));
  TFrmSpedFiscal::Marcar(janela->CkListSpedTipo, "Venda");
  for (const char* b : {"Bloco 0", "Bloco C", "Bloco 9"}) TFrmSpedFiscal::Marcar(janela->CkListSpedBlocos, b);
  Gerar();
  EXPECT_TRUE(QFile::exists(Arquivo()));
  EXPECT_TRUE(Roteiro.Mostrou("Gerado no Diretório (" + Pasta() + "/txt) com 1 aviso(s): veja a aba \"Obs\"."))
      << Roteiro.Textos().toStdString();
  EXPECT_FALSE(Roteiro.Mostrou("crítica(s)"));
  EXPECT_EQ(CorDoArquivoGerado(), CorMensagem::Amarelo);
  const QStringList obs = janela->MemoSpedValid->toPlainText().split('\n');
  ASSERT_EQ(obs.filter("superior a data atual").size(), 1) << obs.join('\n').toStdString();
  EXPECT_TRUE(obs.filter("superior a data atual").front().startsWith("Aviso: CHECAGEM INICIAL: A data final"));
  EXPECT_TRUE(obs.filter("superior a data atual").front().endsWith("O arquivo foi gerado com o movimento até hoje; gere-o "
                                                                   "de novo depois do fim do período para entregá-lo."));
  EXPECT_EQ(janela->TabCentral->currentWidget(), janela->Validacao);
  // The month of the data, ended: no warning, green.
  Roteiro.Limpar();
  janela->InicioEspecialfiscal->setText("01/06/2012");
  janela->FimEspecialFiscal->setText("30/06/2012");
  Gerar();
  EXPECT_TRUE(Roteiro.Mostrou("Arquivo (SpedFiscal.txt) Gerado no Diretório (" + Pasta() + "/txt)"));
  EXPECT_FALSE(Roteiro.Mostrou("aviso(s)"));
  EXPECT_FALSE(janela->MemoSpedValid->toPlainText().contains("Aviso:"));
  EXPECT_EQ(CorDoArquivoGerado(), CorMensagem::Verde) << janela->MemoSpedValid->toPlainText().toStdString();
}

TEST_F(JanelaSped, EntradaDoMenuFiscal) {
  Documento("OS-0001", "0", "MARIA", "103", "5102", 40);
  Linha("OS-0001", "B", 1, 40, 18);
  ASSERT_TRUE(EntradaGerarSpedPaf({"Paf_Sped.txt", "N", "30/06/2012", "30/06/2012", "01/06/2012"}));
  const QString arquivo = Pasta() + "/txt/Paf_Sped.txt";
  // The fiscal menu's file is told once signed, by the menu: not here.
  EXPECT_FALSE(Roteiro.Mostrou("Gerado no Diretório")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(VerificadorEfd::VerificarArquivo(arquivo).join('\n'), QString());
  const QStringList linhas = Linhas(arquivo);
  EXPECT_EQ(Registros(linhas, "C100").size(), 2);  // the sale and the service order
  // A PAF run with ICMS to pay and no stored obligation: the state's own.
  EXPECT_EQ(Campo(Registros(linhas, "E116").value(0), 4), "CodEstadual");
  EXPECT_EQ(Campo(Registros(linhas, "0000").value(0), 13), "A");
}

TEST_F(JanelaSped, GeracaoPeloTeclado) {
  // The period typed, the kind and blocks ticked with the space bar, the
  // generate button pressed.
  QApplication::setActiveWindow(janela);
  janela->InicioEspecialfiscal->setFocus();
  janela->InicioEspecialfiscal->selectAll();
  Digitar(janela->InicioEspecialfiscal, "01062012");
  janela->FimEspecialFiscal->selectAll();
  Digitar(janela->FimEspecialFiscal, "30062012");
  EXPECT_EQ(janela->InicioEspecialfiscal->text(), "01/06/2012");
  EXPECT_EQ(janela->FimEspecialFiscal->text(), "30/06/2012");
  const auto marcar = [this](QListWidget* lista, const QString& item) {
    lista->setFocus();
    for (int i = 0; i < lista->count(); ++i)
      if (lista->item(i)->text() == item) lista->setCurrentRow(i);
    Tecla(lista, Qt::Key_Space, " ");
  };
  marcar(janela->CkListSpedTipo, "Venda");
  for (const char* b : {"Bloco 0", "Bloco C", "Bloco E", "Bloco 9"}) marcar(janela->CkListSpedBlocos, b);
  EXPECT_EQ(janela->FiltroTipos(), "1");
  if (const QString captura = qEnvironmentVariable("VARNEL_CAPTURA"); !captura.isEmpty())
    janela->grab().save(captura + "/sped-fiscal.png");
  // The sale leaves ICMS to pay: the obligation of the whole is offered and
  // taken.
  Rede("update configsped set SpedCodigoReceitaIcms='0759',SpedDiaVencimentoIcms='9'");
  Roteiro.Responder("SIM");
  janela->ImSiga->setFocus();
  Tecla(janela->ImSiga, Qt::Key_Space, " ");
  EXPECT_TRUE(Roteiro.Mostrou("Arquivo (SpedFiscal.txt) Gerado no Diretório")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(CorDoArquivoGerado(), CorMensagem::Verde) << Roteiro.Textos().toStdString();
  EXPECT_EQ(VerificadorEfd::VerificarArquivo(Arquivo()).join('\n'), QString());
  EXPECT_EQ(Registros(Linhas(Arquivo()), "C100").size(), 1);
}

// ICMS to pay and no obligation typed: the run tells it before writing;
// without the revenue code and due day configured it names where to set
// them; "NAO" writes nothing; "SIM" writes one E116 of the whole and the
// file passes the published rules.
TEST_F(JanelaSped, IcmsARecolherSemObrigacao) {
  TFrmSpedFiscal::Marcar(janela->CkListSpedTipo, "Venda");
  for (const char* b : {"Bloco 0", "Bloco C", "Bloco E", "Bloco 9"}) TFrmSpedFiscal::Marcar(janela->CkListSpedBlocos, b);
  Gerar();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, ICMS a recolher sem obrigação (E116) em 06/2012: R$ 16,20. Sem ela o arquivo é "
                              "recusado pelo validador da EFD. Para digitá-la, marque \"Inserir Registro E116\" e use "
                              "a aba \"Registro E116 - Arquivo local\". Ou defina na Configuração, página \"Sped "
                              "Fiscal dados contador\""))
      << Roteiro.Textos().toStdString();
  EXPECT_FALSE(QFile::exists(Arquivo()));
  EXPECT_TRUE(QDir(Pasta() + "/txt").entryList(QDir::Files | QDir::Hidden).isEmpty());
  Rede("update configsped set SpedCodigoReceitaIcms='0759',SpedDiaVencimentoIcms='31'");
  Roteiro.Limpar();
  Roteiro.Responder("NAO");
  Gerar();
  EXPECT_TRUE(Roteiro.Mostrou("marque \"Inserir Registro E116\" e use a aba \"Registro E116 - Arquivo local\". "
                              "Incluir a obrigação de R$ 16,20 com a receita [0759] e vencimento 31/07/2012?"))
      << Roteiro.Textos().toStdString();
  EXPECT_FALSE(QFile::exists(Arquivo()));
  Roteiro.Responder("SIM");
  Gerar();
  EXPECT_TRUE(Roteiro.Mostrou("Arquivo (SpedFiscal.txt) Gerado no Diretório")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(VerificadorEfd::VerificarArquivo(Arquivo()).join('\n'), QString());
  EXPECT_EQ(Registros(Linhas(Arquivo()), "E116"), QStringList{"|E116|000|16,20|31072012|0759|||||062012|"});
}

// Esc from a list or a date leaves the window, as "Sair".
TEST_F(JanelaSped, EscFechaAJanela) {
  for (QWidget* campo : {static_cast<QWidget*>(janela->CkListSpedBlocos), static_cast<QWidget*>(janela->FimEspecialFiscal)}) {
    janela->show();
    QApplication::setActiveWindow(janela);
    campo->setFocus();
    Tecla(campo, Qt::Key_Escape);
    EXPECT_FALSE(janela->isVisible()) << campo->objectName().toStdString();
  }
}

TEST_F(JanelaSped, ObrigacoesE116) {
  janela->CkRegistroE116->setChecked(true);
  EXPECT_GE(janela->TabCentral->indexOf(janela->E116.Aba), 0);
  janela->E116.Incluir->click();
  ASSERT_EQ(janela->E116.Grade->rowCount(), 1);
  EXPECT_EQ(janela->E116.Grade->item(0, 0)->text(), "06/2012");
  janela->E116.Grade->item(0, 2)->setText("150,25");
  janela->E116.CodRec->setFocus();
  Digitar(janela->E116.CodRec, "D'1234");
  janela->E116.Salvar->click();
  TConsulta q(&Proceda->VarnelLocal);
  q.SetSQL("select mes_ref,dt_vcto,vl_or,ind_proc,cod_rec,empresa from registroe116");
  q.Open();
  ASSERT_FALSE(q.Eof());
  EXPECT_EQ(q.Fields(0).AsString(), "06/2012");
  EXPECT_EQ(q.Fields(1).AsDate(), QDate(2012, 6, 1));
  EXPECT_DOUBLE_EQ(q.Fields(2).AsFloat(), 150.25);
  EXPECT_EQ(q.Fields(3).AsString(), "9- Outros");
  EXPECT_EQ(q.Fields(4).AsString(), "D'1234");
  EXPECT_EQ(q.Fields(5).AsString(), "LOJA");
  // The Insert key adds nothing; unticking hides the tab.
  Tecla(janela->E116.Grade, Qt::Key_Insert);
  EXPECT_EQ(janela->E116.Grade->rowCount(), 1);
  janela->CkRegistroE116->setChecked(false);
  EXPECT_LT(janela->TabCentral->indexOf(janela->E116.Aba), 0);
}

}  // namespace
