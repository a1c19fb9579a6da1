// The fiscal printer's model set by the technician: a supervisor's release
// with its reason first, then the model typed in the window; a model the
// catalogue does not know is refused.
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/impressora_sistema.h"
#include "shell/libera_senha.h"
#include "shell/modelo_ecf_tecnico.h"
#include "teclado_teste.h"
#include "usuarios_teste.h"

namespace {

class ModeloTecnico : public TesteUsuarios {
protected:
  void SetUp() override {
    TesteUsuarios::SetUp();
    RegistrarLiberaSenha();
    Usuario(QStringLiteral("CAIXA"), TFormProceda::CodificaSenha(QStringLiteral("1111")));
    Usuario(QStringLiteral("TECNICO"), TFormProceda::CodificaSenha(QStringLiteral("9999")),
            QStringLiteral("SUPERVISOR"));
    Proceda->ApelidoUsuario.Text = QStringLiteral("CAIXA");
    TLiberaSenha::RoteiroExibir = [this](TLiberaSenha& janela) {
      ++liberacoes;
      janela.ApelidoAutorizacaoSenha->setCurrentIndex(janela.ApelidoAutorizacaoSenha->findText("TECNICO"));
      janela.MemoLiberacao->setPlainText(QStringLiteral("troca da impressora"));
      janela.SenhaAutorizacaoSenha->setText(senha);
      janela.AutorizacaoSenhaSigaClick();
      if (!janela.Liberado) janela.AutorizacaoSenhaSaidaClick();
    };
    // The window takes the keys the technician types.
    DefinirRoteiroModal([this](QDialog& janela) {
      ++janelas;
      Ativar(&janela);
      auto* caixa = janela.findChild<QComboBox*>("CbModeloEcf");
      EXPECT_EQ(Focado(), caixa);
      for (const QString& t : digitados) {
        Tecla(Qt::Key_A, QString(), Qt::ControlModifier);
        Tecla(Qt::Key_Delete);
        DigitarEnter(t);
      }
      return janela.result();
    });
  }
  void TearDown() override {
    TLiberaSenha::RoteiroExibir = nullptr;
    DefinirRoteiroModal(nullptr);
    TesteUsuarios::TearDown();
  }
  QString senha = QStringLiteral("9999");
  QStringList digitados;
  int liberacoes = 0, janelas = 0;
};

TEST_F(ModeloTecnico, LiberadoEscolheUmModeloDoCatalogo) {
  digitados = {"Impressora Qualquer", "Bematech - MP4000 TH FI"};
  QString modelo;
  ASSERT_TRUE(TModeloEcfTecnico::Definir(QString(), modelo));
  EXPECT_EQ(modelo, "Bematech - MP4000 TH FI");
  EXPECT_EQ(liberacoes, 1);
  EXPECT_EQ(janelas, 1);
  ASSERT_EQ(Roteiro.Mensagens().size(), 1u) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Roteiro.Mensagens()[0].Texto,
            "CAIXA, modelo de impressora fiscal não encontrado na relação [Impressora Qualquer] !!!");
}

TEST_F(ModeloTecnico, SemLiberacaoNadaAbre) {
  senha = QStringLiteral("0000");
  QString modelo = QStringLiteral("antes");
  EXPECT_FALSE(TModeloEcfTecnico::Definir(QString(), modelo));
  EXPECT_EQ(modelo, "antes");
  EXPECT_EQ(janelas, 0);
}

}  // namespace
