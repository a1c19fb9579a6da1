// Register tables and documents opened by name: the table list, the right
// that guards a table, the plain editor behind a table's entry, and the
// ledger title or movement document opened by its kind.
#include "support/teste.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>

#include "finance/telas/cpr_contas.h"
#include "parties/telas/editor_tabela.h"
#include "platform/aplicacao.h"
#include "platform/impressora_sistema.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"
#include "shell/modulos_pendentes.h"
#include "shell/procedimento_operacional.h"

namespace {

class TabelasPorNome : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
    m_vizinhos = Vizinhos();
    Vizinhos().ChamarModulo = [](const QString& e, const QStringList& a) { return Modulos().Chamar(e, a); };
    Modulos().LimparChamadas();
  }
  void TearDown() override {
    TEditorTabela::RoteiroExibir = nullptr;
    if (CprContas) delete CprContas;
    Modulos().FecharPendentes();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Vizinhos() = m_vizinhos;
    TesteComBanco::TearDown();
  }
  QStringList Chamadas() const {
    QStringList r;
    for (const ChamadaModulo& c : Modulos().Chamadas()) r << c.Entrada + "(" + c.Argumentos.join(',') + ")";
    return r;
  }
  ServicosVizinhos m_vizinhos;
};

TEST_F(TabelasPorNome, EntradasDaLista) {
  const struct {
    const char *nome, *entrada;
    bool listada;
    QStringList argumentos;
  } casos[] = {
      {"Grupo", "TTabelasAdmin.EditarGrupo", true, {"M"}},
      {"PLANOSAUDE", "TTabelasAdmin.EditarDentalConvenio", true, {"M"}},
      {"centroresultados", "TTabelasAdmin.EditarCustoPrincipal", true, {"M"}},
      {"Extra2", "TTabelasAdmin.EditarExtra2", true, {"Extra 2"}},
      {"gradedesc1", "TTabelasAdmin.EditarGradeDesc1", true, {}},
      {"icatividade", "TTabelasAdmin.EditarIcAtividade", true, {"chave", "M", "0"}},
      {"cliente", "TCadastroCliente.EditarCliente", true, {"chave"}},
      {"vendedor", "", true, {}},
      {"setoratividade", "", true, {}},
      {"rupo", "", true, {}},  // a piece of a listed name counts, but opens nothing
      {"transportadora", "", false, {}},
  };
  for (const auto& c : casos) {
    const EntradaTabela e = EntradaDaTabela(c.nome, "Extra 2", "chave");
    EXPECT_EQ(e.Listada, c.listada) << c.nome;
    EXPECT_EQ(e.Entrada, c.entrada) << c.nome;
    EXPECT_EQ(e.Argumentos, c.argumentos) << c.nome;
  }
  EXPECT_EQ(QString::fromLatin1(kTabelasPorNome).split(',').size(), 59);
}

TEST_F(TabelasPorNome, DireitoEntradaEFoco) {
  Proceda->ListaDireitos = QStringList{"vergrupo"};
  QWidget janela;
  auto* campo = new QLineEdit(&janela);
  auto* outro = new QLineEdit(&janela);
  janela.show();
  QApplication::setActiveWindow(&janela);
  // "Grupo" opens the group table modally, in the register editor.
  TGenericoDb().CriaGrupo();
  bool editor = false;
  DefinirRoteiroModal([&editor](QDialog& d) {
    editor = d.objectName() == QLatin1String("TTabelasAdmin");
    d.close();
    return 0;
  });
  EditarTabelaPorNome("Grupo", QString(), "vergrupo", campo, QString());
  DefinirRoteiroModal(nullptr);
  EXPECT_TRUE(editor);
  EXPECT_EQ(Chamadas(), QStringList{"TTabelasAdmin.EditarGrupo(M)"});
  // "vendedor" only checks the right: refused, the focus goes back and the call ends.
  Modulos().LimparChamadas();
  outro->setFocus();
  EXPECT_THROW(EditarTabelaPorNome("vendedor", QString(), "vervendedor", campo, QString()), EAbort);
  EXPECT_TRUE(Roteiro.Mostrou("ANA, você não tem direito a ver essa tabela, fale com seu SUPERVISOR !!!"));
  EXPECT_TRUE(campo->hasFocus());
  Proceda->ListaDireitos = QStringList{"vergrupo", "vervendedor"};
  EditarTabelaPorNome("vendedor", QString(), "vervendedor", campo, QString());
  // An unlisted name only moves the focus, whatever the right.
  outro->setFocus();
  EditarTabelaPorNome("transportadora", QString(), "semdireito", campo, QString());
  EXPECT_TRUE(campo->hasFocus());
  EXPECT_TRUE(Chamadas().isEmpty());
  EXPECT_EQ(Roteiro.Mensagens().size(), 1u);
}

TEST_F(TabelasPorNome, EntradaDoEditorSimplesDevolveOEscolhido) {
  Sql("create table setor (recno int auto_increment primary key, descricao varchar(30))", Nome());
  Sql("insert into setor (descricao) values ('VENDAS'),('COMPRAS')", Nome());
  QLineEdit campo;
  campo.show();
  campo.activateWindow();
  campo.setFocus();
  // Through the shell's entry, as the search window and the ledger call it:
  // the organizer's sectors in the register editor, modally.
  QString titulo;
  DefinirRoteiroModal([&titulo](QDialog& d) {
    titulo = d.windowTitle();
    d.close();
    return 0;
  });
  EditarTabelaPorNome("SETOR", "Setor", QString(), &campo, QString());
  DefinirRoteiroModal(nullptr);
  EXPECT_EQ(Chamadas(), QStringList{"TTabelasAdmin.EditarTessaraOrganizerSetor(M)"});
  EXPECT_EQ(titulo, " Tabela de Setor - 2 Registro(s)");
  // Without the program's module entries (a register run on its own) the
  // plain editor answers and hands the chosen value to the field.
  TEditorTabela::RoteiroExibir = [](TEditorTabela& e) {
    for (int i = 0; i < e.Linhas(); ++i)
      if (e.Celula(i, "descricao") == "COMPRAS") e.Grade->setCurrentCell(i, 0);
    e.EscolherClick();
  };
  Vizinhos().ChamarModulo = nullptr;
  EditarTabelaDoCampo("SETOR", "Setor", QString(), &campo);
  EXPECT_EQ(campo.text(), "COMPRAS");
}

TEST_F(TabelasPorNome, DocumentosPorTipo) {
  TGenericoDb db;
  db.CriaRecPag();
  db.CriaHstConta();
  db.CriaConta();
  db.CriaVendedor();
  db.CriaConfigIntegrax();
  db.CriaTmpMarca();
  Proceda->ListaDireitos = QStringList{"cprverpagar", "cprverperdido", "cprverreceber"};
  Sql("insert into recpag (recno,tipo,cliente,valorprevisto,datadocumento,datavencimento) values "
      "(5,'8','JOAO',10,curdate(),curdate())",
      Nome());
  Sql("insert into hstconta (recno,tipo,cliente) values (6,'4','MARIA')", Nome());
  EditarDocumento("Financeiro", "6", nullptr);
  EXPECT_TRUE(Roteiro.Mostrou("ANA, este registro está no Arquivo de Histórico e não pode ser Alterado !!!"));
  EditarDocumento("Financeiro", "7", nullptr);
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Registro não encontrado !!!"));
  EXPECT_EQ(CprContas, nullptr);
  EditarDocumento("Financeiro", "5", nullptr);
  ASSERT_NE(CprContas, nullptr);
  EXPECT_EQ(CprContas->CbTipoConta->currentText(), "Perdido");
  EXPECT_EQ(Proceda->RecnoFinanceiro.Text, "5");

  // The other kinds reach their modules' entries (a union record opens
  // modally: closed at once here); an unknown kind nothing.
  Modulos().LimparChamadas();
  DefinirRoteiroModal([](QDialog& d) {
    d.close();
    return 0;
  });
  QWidget form;
  EditarDocumento("Ata", "3", &form);
  EditarDocumento("Cobrança", "4", nullptr);
  EditarDocumento("sindicatoprocesso", "9", nullptr);
  EditarDocumento("Outro", "1", nullptr);
  DefinirRoteiroModal(nullptr);
  EXPECT_EQ(Chamadas(), (QStringList{"TTabelasAdmin.EditarAta(3)", "TCobranca.EditarCobranca(4)",
                                     "TTabelasAdmin.EditarSindicatoProcesso(M,9)"}));
  EXPECT_TRUE(form.isMaximized());
  // The operating procedure: a plain window holding its record's filter,
  // the number written as a number.
  EditarDocumento("Procedimento", "12' or '1'='1", nullptr);
  EXPECT_EQ(Chamadas().mid(3), QStringList{"TProcedimento( where recno='0')"});
  EXPECT_EQ(TProcedimentoOperacional::FiltroRegistro, " where recno='0'");
  // An open one only comes forward.
  EditarDocumento("Procedimento", "12", nullptr);
  EXPECT_EQ(Chamadas().size(), 4);
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String("TProcedimento")) w->close();
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
