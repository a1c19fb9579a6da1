// The quick activity typed by keys: two in a row get consecutive numbers,
// the description is stored cleaned and the title as typed, the form stays
// open with the private tick as it was; the refusals write nothing.
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include "crm/telas/megafone.h"
#include "mensageiro_teste.h"
#include "shared/vizinhos.h"
#include "shell/teclado_teste.h"

namespace {

using Megafone = Mensageiro;

TEST_F(Megafone, RegistroPeloTeclado) {
  Rede("update contador set Kelvar=41");
  Opcao("tessarareplicarprazo");
  Proceda->ApelidoUsuario.Text = "ANA";
  // The pick list of responsibles: what it offers is the shell's; here the
  // typed name stays.
  QStringList pedidos;
  Vizinhos().PesquisaCombo = [&pedidos](const ArgumentosPesquisaCombo& a) { pedidos << a.Tabela + a.Condicao; };
  auto* f = new TVarnelMegafone;
  QPointer<TVarnelMegafone> guarda(f);
  Ativar(f);
  const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_TRUE(tela.contains(f->frameGeometry()));
  f->CkPrivado->setChecked(true);
  TFormProceda::FocaControle(f->TituloAtividade);
  EXPECT_EQ(NomeFocado(), "TituloAtividade");

  // A refusal: the description is missing.
  Digitar("it's 'urgent'");
  Tecla(Qt::Key_Return, "\r");
  EXPECT_EQ(NomeFocado(), "IncluirResponsavel");
  EXPECT_EQ(pedidos, QStringList({"vendedor where apelido not like 'KELVAR%'"}));
  Digitar("BETO");
  Tecla(Qt::Key_Return, "\r");
  EXPECT_EQ(NomeFocado(), "IncluirDescricaoProblema");
  Tecla(Qt::Key_S, QString(), Qt::AltModifier);
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Descrição não pode ficar em Branco !!!"));
  EXPECT_EQ(V("select count(*) from atendcli"), "0");

  EXPECT_EQ(NomeFocado(), "IncluirDescricaoProblema");
  Digitar("it's 50%; ok");
  Tecla(Qt::Key_Return, "\r");  // Enter adds no line
  EXPECT_EQ(f->IncluirDescricaoProblema->toPlainText(), "it's 50%; ok");
  Tecla(Qt::Key_S, QString(), Qt::AltModifier);  // "&Siga"
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Atividade Registrada !!!")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select concat_ws('|',Numero,setor,Empresa,Privado,Atendente,cliente,contato,assunto,prioridade,"
              "responsavel,resumoproblema,problema,Inicio,PrazoConclusao,cobradokelvar,total) from atendcli"),
            "AT-00000042/25|SUPORTE|MATRIZ|T|ANA|it's 'urgent'|ANA|Fast job|Urgente|BETO|Fast job|its 50 ok|"
            "2025-03-05 10:00:00|2025-03-05 10:00:00|1|0.0000");
  EXPECT_EQ(V("select group_concat(concat_ws('|',Atendente,coalesce(Lido,'-'),coalesce(Fim,'-'),coalesce(prazo,'-'),"
              "replace(Andamento,'\\r\\n','/')) order by recno separator ';') from andamat"),
            "ANA|2025-03-05 10:00:00|2025-03-05 10:00:00|2025-03-05 10:00:00|<- Criador -> /its 50 ok;"
            "BETO|-|-|2025-03-05 10:00:00|<- Responsável Atenção -> /its 50 ok");
  ASSERT_TRUE(guarda && f->isVisible());
  EXPECT_TRUE(f->TituloAtividade->text().isEmpty());
  EXPECT_TRUE(f->IncluirResponsavel->text().isEmpty());
  EXPECT_TRUE(f->CkPrivado->isChecked());

  // The second one: the next number.
  f->TituloAtividade->setText("Segunda");
  f->IncluirResponsavel->setText("CARLA");
  f->IncluirDescricaoProblema->setPlainText("   ");
  ASSERT_TRUE(f->SigaInclusaoClick());
  EXPECT_EQ(f->UltimoNumero, "AT-00000043/25");
  EXPECT_EQ(V("select problema from atendcli where numero='AT-00000043/25'"), "");
  const QString foto = qEnvironmentVariable("VARNEL_FOTO_MEGAFONE");
  if (!foto.isEmpty()) f->grab().save(foto);
  f->SaidaInclusao->click();
  EXPECT_FALSE(guarda && guarda->isVisible());
  Vizinhos().PesquisaCombo = nullptr;
}

// A write that fails leaves nothing: no activity, no entries.
TEST_F(Megafone, FalhaNaoDeixaMetade) {
  Proceda->ApelidoUsuario.Text = "ANA";
  Rede("rename table andamat to andamat_fora");
  TVarnelMegafone f;
  f.TituloAtividade->setText("Titulo");
  f.IncluirResponsavel->setText("BETO");
  f.IncluirDescricaoProblema->setPlainText("texto");
  EXPECT_FALSE(f.SigaInclusaoClick());
  EXPECT_TRUE(Roteiro.Mostrou("ANA, não foi possível gravar a atividade, nada foi gravado"));
  Rede("rename table andamat_fora to andamat");
  EXPECT_EQ(V("select count(*) from atendcli"), "0");
  EXPECT_EQ(f.TituloAtividade->text(), "Titulo");
}

}  // namespace
