// The login: the first supervisor of an installation, a wrong password
// refused and logged, every old stored form accepted once and stored again
// as a salted hash, the running marker of a run that did not end normally.
#include <cstdlib>

#include <QBuffer>
#include <QColor>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTcpServer>

#include "exchange/telas/caixas_autoria.h"
#include "platform/aplicacao.h"
#include "platform/impressora_sistema.h"
#include "shared/mensagem.h"
#include "shell/modulos_pendentes.h"
#include "shell/senha_entrada.h"
#include "usuarios_teste.h"

namespace {

class Entrada : public TesteUsuarios {
protected:
  // One try at the login window; true when the user entered.
  bool Entrar(const QString& nome, const QString& senha) {
    TSenhaEntrada janela;
    janela.ApelidoAcesso->setEditText(nome);
    janela.SenhaAcesso->setText(senha);
    janela.EntradaSenhaSiga();
    return janela.EntradaFeita;
  }
};

TEST_F(Entrada, PrimeiroUsuarioViraSupervisor) {
  struct Caso {
    const char* situacao;
    bool comModelo;  // only a template user has a password
    QString nome;
  };
  const Caso casos[] = {{"tabela vazia", false, QStringLiteral("ANA")},
                        {"so modelo", true, QStringLiteral("D'ARC")}};
  int criados = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.situacao);
    Sql(QStringLiteral("delete from vendedor where tipousuario in ('SUPERVISOR','MODELO')"), Nome());
    QFile::remove(Proceda->ArquivoMarcador());
    if (c.comModelo)
      Usuario(QStringLiteral("MODELO CAIXA"), TFormProceda::CodificaSenha(QStringLiteral("X")),
              QStringLiteral("MODELO"));
    EXPECT_TRUE(PrimeiroAcesso());
    ASSERT_TRUE(Entrar(c.nome, QStringLiteral("segredo"))) << Roteiro.Textos().toStdString();

    const QString onde = QStringLiteral(" from vendedor where apelido=") + TextoSql(c.nome);
    EXPECT_EQ(Valor(QStringLiteral("select concat(tipousuario,'|',setor,'|',nome)") + onde, Nome()),
              QStringLiteral("SUPERVISOR|Administração|") + c.nome);
    EXPECT_EQ(ConferirSenha(SenhaGuardada(c.nome), QStringLiteral("SEGREDO"), AceitaSenha::Atuais), FormaSenha::Moderna);
    // Every catalogue right is granted.
    EXPECT_EQ(Proceda->ListaDireitos.size(), Proceda->MemoDireitos.size());
    EXPECT_EQ(Proceda->ListaDireitos.size(),
              std::count_if(Proceda->SenhaBase.begin(), Proceda->SenhaBase.end(),
                            [](const QString& linha) { return !linha.trimmed().isEmpty(); }));
    EXPECT_EQ(Proceda->ApelidoUsuario.Text, c.nome);
    EXPECT_EQ(Proceda->TipoUsuario.Text, QStringLiteral("SUPERVISOR"));
    EXPECT_EQ(Eventos(QStringLiteral("Senha"), QStringLiteral("Inclusão de Primeira Senha [VARNEL FISCAL]")), ++criados);
    EXPECT_TRUE(QFile::exists(Proceda->ArquivoMarcador()));
    EXPECT_FALSE(PrimeiroAcesso());
  }

  // The marker left behind: the next entry tells of the abnormal end and logs it.
  ASSERT_TRUE(Entrar(QStringLiteral("D'ARC"), QStringLiteral("segredo")));
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("foi Desligado de maneira Incorreta")));
  EXPECT_EQ(Proceda->DesligadoAnormal.Text, QStringLiteral("S"));
  EXPECT_EQ(Eventos(QStringLiteral("ERRO"), QStringLiteral("Desligamento Anormal do Sistema")), 1);
  EXPECT_EQ(Eventos(QStringLiteral("Senha"), QStringLiteral("Acesso ao Sistema [VARNEL FISCAL]")), 1);
  EXPECT_EQ(Valor(QStringLiteral("select count(*) from usuario where usuario='D\\'ARC' and dataatividade is not null"),
                  Nome()),
            QStringLiteral("1"));
}

TEST_F(Entrada, SenhaErradaRecusadaEFormasAntigasAceitasUmaVez) {
  Usuario(QStringLiteral("CHEFE"), GerarHashSenha(QStringLiteral("CHEFE1")), QStringLiteral("SUPERVISOR"));
  const QString senha = QStringLiteral("SEGREDO");
  const struct {
    const char* forma;
    QString guardada;
  } formas[] = {{"20 caracteres", TFormProceda::CodificaSenha(senha, 20)},
                {"10 caracteres", TFormProceda::CodificaSenha(senha, 10)},
                {"texto puro", senha}};
  int recusas = 0;
  for (const auto& f : formas) {
    SCOPED_TRACE(f.forma);
    Sql(QStringLiteral("delete from vendedor where apelido='BETO'"), Nome());
    Usuario(QStringLiteral("BETO"), f.guardada);

    // A wrong password, and the stored value typed as a password.
    for (const QString& errada : {QStringLiteral("ERRADA"), f.guardada}) {
      if (errada == senha) continue;
      EXPECT_FALSE(Entrar(QStringLiteral("BETO"), errada));
      EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("BETO Sua senha não confere, Fale com seu Gerente.")));
      EXPECT_EQ(Eventos(QStringLiteral("Senha"), QStringLiteral("Senha Incorreta")), ++recusas);
    }
    EXPECT_EQ(SenhaGuardada(QStringLiteral("BETO")), f.guardada);

    // Capitals are forced, so the case typed makes no difference.
    ASSERT_TRUE(Entrar(QStringLiteral("beto"), QStringLiteral("segredo"))) << Roteiro.Textos().toStdString();
    const QString nova = SenhaGuardada(QStringLiteral("BETO"));
    EXPECT_TRUE(EhHashModerno(nova));
    EXPECT_EQ(ConferirSenha(nova, senha, AceitaSenha::Atuais), FormaSenha::Moderna);
    EXPECT_EQ(ConferirSenha(nova, QStringLiteral("ERRADA"), AceitaSenha::TodasAntigas), FormaSenha::Nenhuma);
    EXPECT_EQ(ConferirSenha(nova, nova, AceitaSenha::TodasAntigas), FormaSenha::Nenhuma);
  }

  // A name with a quote is only a value: not found, logged.
  EXPECT_FALSE(Entrar(QStringLiteral("X' OR '1'='1"), QStringLiteral("QUALQUER")));
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("Nome de Usuário não Encontrado")));
  EXPECT_EQ(Eventos(QStringLiteral("Senha"), QStringLiteral("Usuário Incorreto")), 1);
}

// After a refused password the password is selected, ready to be typed
// again; the notice of an improper end is read with the login window still
// on the screen.
TEST_F(Entrada, SenhaRecusadaSelecionadaEAvisoComAJanelaNaTela) {
  Usuario(QStringLiteral("BETO"), GerarHashSenha(QStringLiteral("SEGREDO")));
  TSenhaEntrada janela;
  janela.ApelidoAcesso->setEditText(QStringLiteral("BETO"));
  janela.SenhaAcesso->setText(QStringLiteral("ERRADA"));
  janela.EntradaSenhaSiga();
  EXPECT_FALSE(janela.EntradaFeita);
  EXPECT_EQ(janela.SenhaAcesso->selectedText(), QStringLiteral("ERRADA"));

  QFile marcador(Proceda->ArquivoMarcador());
  ASSERT_TRUE(marcador.open(QIODevice::WriteOnly));
  marcador.close();
  int topoNoAviso = -1000;
  DefinirRoteiroMensagens([&](const MensagemMostrada& m) {
    if (m.Texto.contains(QStringLiteral("Desligado de maneira Incorreta"))) topoNoAviso = janela.y();
    return QStringLiteral("NAO");
  });
  janela.SenhaAcesso->setText(QStringLiteral("SEGREDO"));
  janela.EntradaSenhaSiga();
  EXPECT_TRUE(janela.EntradaFeita);
  EXPECT_NE(topoNoAviso, -1000);
  EXPECT_EQ(janela.y(), -1000);
  DefinirRoteiroMensagens([](const MensagemMostrada&) { return QStringLiteral("NAO"); });
}

// A change of user signs the previous one out; leaving the window without an
// entry ends the program.
TEST_F(Entrada, TrocaDeUsuarioESaidaSemEntrada) {
  Usuario(QStringLiteral("CHEFE"), GerarHashSenha(QStringLiteral("1")), QStringLiteral("SUPERVISOR"));
  Sql(QStringLiteral("insert into usuario (usuario,dataatividade) values ('CHEFE',now())"), Nome());
  Proceda->ApelidoUsuario.Text = QStringLiteral("CHEFE");
  EscreverArquivo(QStringLiteral("varnelfiscal.txt"), QByteArray());
  int encerrado = -1;
  DefinirAcaoEncerrar([&encerrado](int codigo) { encerrado = codigo; });
  QString titulo;
  QStringList nomes;
  TSenhaEntrada::RoteiroExibir = [&](TSenhaEntrada& janela) {
    titulo = janela.windowTitle();
    for (int i = 0; i < janela.ApelidoAcesso->count(); ++i) nomes << janela.ApelidoAcesso->itemText(i);
    EXPECT_FALSE(QFile::exists(Proceda->ArquivoMarcador()));
    EXPECT_EQ(encerrado, -1);
    janela.SaidaClick();
  };
  QLabel plataforma;
  ControlesMenuSenha menu;
  menu.Plataforma = &plataforma;
  TSenhaEntrada janela;
  janela.EditarSenha(QStringLiteral("Varnel Fiscal"), menu, 100, QStringLiteral("1.0"));
  TSenhaEntrada::RoteiroExibir = nullptr;

  EXPECT_EQ(titulo, QStringLiteral(" Acesso ao Varnel Fiscal"));
  EXPECT_EQ(nomes, QStringList({"CHEFE"}));
  EXPECT_EQ(Eventos(QStringLiteral("Saída"), QStringLiteral("Saída do Sistema Varnel Fiscal")), 1);
  EXPECT_EQ(Valor(QStringLiteral("select count(*) from usuario where dataatividade is null"), Nome()),
            QStringLiteral("1"));
  EXPECT_TRUE(Proceda->ApelidoUsuario.Text.isEmpty());
  EXPECT_FALSE(janela.EntradaFeita);
  EXPECT_EQ(encerrado, 0);
}

TEST_F(Entrada, RecusasDeUsuarioBloqueadoEForaDaLista) {
  Usuario(QStringLiteral("CHEFE"), GerarHashSenha(QStringLiteral("1")), QStringLiteral("SUPERVISOR"));
  Usuario(QStringLiteral("BETO"), GerarHashSenha(QStringLiteral("2")));
  Sql(QStringLiteral("insert into usuario (usuario,bloqueio) values ('BETO','S')"), Nome());
  EXPECT_FALSE(Entrar(QStringLiteral("BETO"), QStringLiteral("2")));
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("BETO, este usuário foi bloqueado pelo Supervisor")));
  EXPECT_TRUE(Proceda->ApelidoUsuario.Text.isEmpty());

  // With the list of users filled, a name out of it is refused before its
  // password is read; a name in it enters.
  for (const auto& [nome, entra] : {std::pair{QStringLiteral("ZECA"), false}, std::pair{QStringLiteral("CHEFE"), true}}) {
    TSenhaEntrada janela;
    janela.ApelidoAcesso->addItem(QStringLiteral("CHEFE"));
    janela.ApelidoAcesso->setEditText(nome);
    janela.SenhaAcesso->setText(QStringLiteral("1"));
    janela.EntradaSenhaSiga();
    EXPECT_EQ(janela.EntradaFeita, entra) << nome.toStdString();
  }
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ZECA, usuário não encontrado !!!")));
  EXPECT_EQ(Eventos(QStringLiteral("Senha"), QStringLiteral("Usuário Incorreto")), 0);
  EXPECT_EQ(Proceda->ApelidoUsuario.Text, QStringLiteral("CHEFE"));

  // A user made after the window filled its list (at another station, or
  // in the rights window meanwhile) is looked for again and enters.
  {
    TSenhaEntrada janela;
    janela.ApelidoAcesso->addItem(QStringLiteral("CHEFE"));
    Usuario(QStringLiteral("NOVA"), GerarHashSenha(QStringLiteral("3")));
    Proceda->DataDisplay.Text = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    Roteiro.Limpar();
    janela.ApelidoAcesso->setEditText(QStringLiteral("NOVA"));
    janela.SenhaAcesso->setText(QStringLiteral("3"));
    janela.EntradaSenhaSiga();
    EXPECT_TRUE(janela.EntradaFeita) << Roteiro.Textos().toStdString();
    EXPECT_FALSE(Roteiro.Mostrou(QStringLiteral("usuário não encontrado"))) << Roteiro.Textos().toStdString();
  }
  EXPECT_EQ(Proceda->ApelidoUsuario.Text, QStringLiteral("NOVA"));
}

// The company's logo read at the login goes to the picture folder (its
// bitmap, the JPEG copy and the slips' bitmaps) only when it changed: a
// login with the same logo leaves the four files as they were.
TEST_F(Entrada, LogoDaEmpresaGravadoSoQuandoMuda) {
  Sql(QStringLiteral("create table configgeral (recno int auto_increment primary key, logomarca longblob, "
                     "logodefinida char(1), EnderecoServidorLoginRede varchar(60))"),
      Nome());
  Sql(QStringLiteral("insert into configgeral (logodefinida) values ('N')"), Nome());
  DefinirAcaoEncerrar([](int) {});
  TSenhaEntrada::RoteiroExibir = [](TSenhaEntrada& janela) { janela.SaidaClick(); };
  const struct Restaurar {
    ~Restaurar() { TSenhaEntrada::RoteiroExibir = nullptr; }
  } restaurar;
  auto entrarComLogo = [&](Qt::GlobalColor cor) {
    QImage imagem(140, 60, QImage::Format_RGB32);
    imagem.fill(cor);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(imagem.save(&buffer, "PNG"));
    Sql(QStringLiteral("update configgeral set logomarca=x'") + QString::fromLatin1(png.toHex()) +
            QStringLiteral("'"),
        Nome());
    ControlesMenuSenha menu;
    TSenhaEntrada janela;
    janela.EditarSenha(QStringLiteral("Varnel Fiscal"), menu, 100, QStringLiteral("1.0"));
  };
  const QStringList arquivos = {Pasta() + QStringLiteral("/bmp/logotipo.bmp"),
                                Pasta() + QStringLiteral("/bmp/logotipo.jpg"),
                                Pasta() + QStringLiteral("/bmp/logoboleto.bmp"),
                                Pasta() + QStringLiteral("/logoboleto.bmp")};
  // Three days before the files were first written, by the clock that
  // stamped them (the file system's, which this process's need not share).
  QDateTime antigo;
  auto envelhecer = [&] {
    for (const QString& a : arquivos) {
      QFile f(a);
      ASSERT_TRUE(f.open(QIODevice::ReadWrite)) << a.toStdString();
      ASSERT_TRUE(f.setFileTime(antigo, QFileDevice::FileModificationTime));
    }
  };
  // Every file of the logo in `cor` (the JPEG copy within its loss).
  auto todosEm = [&](QColor cor) {
    for (const QString& a : arquivos) {
      const QColor lida = QImage(a).pixelColor(70, 30);
      EXPECT_LE(std::abs(lida.red() - cor.red()) + std::abs(lida.green() - cor.green()) +
                    std::abs(lida.blue() - cor.blue()),
                12)
          << a.toStdString() << " " << lida.name().toStdString();
    }
  };

  entrarComLogo(Qt::red);
  todosEm(Qt::red);
  antigo = QFileInfo(arquivos.first()).lastModified().addDays(-3);
  envelhecer();
  entrarComLogo(Qt::red);
  for (const QString& a : arquivos) EXPECT_EQ(QFileInfo(a).lastModified(), antigo) << a.toStdString();

  // Another logo: every file written again, the JPEG copy from the new bitmap.
  entrarComLogo(Qt::blue);
  for (const QString& a : arquivos) EXPECT_GT(QFileInfo(a).lastModified(), antigo) << a.toStdString();
  todosEm(Qt::blue);
}

// A user table that cannot be read is no first access: the entry is refused,
// said and logged, and nobody becomes supervisor.
TEST_F(Entrada, UsuariosIlegiveisOuServidorForaRecusamAEntrada) {
  Usuario(QStringLiteral("CHEFE"), GerarHashSenha(QStringLiteral("1")), QStringLiteral("SUPERVISOR"));
  QStringList eventos;
  Proceda->AoRegistrarEvento = [&eventos](const QString& op, const QString& det) { eventos << op + "|" + det; };

  const QString usuarios = Valor(QStringLiteral("select count(*) from vendedor"), Nome());
  Sql(QStringLiteral("alter table vendedor change tipousuario tipoantigo varchar(20)"), Nome());
  EXPECT_EQ(LerPrimeiroAcesso(), LeituraPrimeiroAcesso::Falhou);
  EXPECT_FALSE(Entrar(QStringLiteral("ZECA"), QStringLiteral("NOVA")));
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ZECA, a tabela de usuários não pôde ser lida")));
  EXPECT_EQ(Eventos(QStringLiteral("Senha"), QStringLiteral("Entrada recusada de ZECA")), 1);
  EXPECT_EQ(Valor(QStringLiteral("select count(*) from vendedor"), Nome()), usuarios);
  Sql(QStringLiteral("alter table vendedor change tipoantigo tipousuario varchar(20)"), Nome());

  // The server out of reach: said so, no " Primeira Senha".
  QTcpServer fechado;
  ASSERT_TRUE(fechado.listen(QHostAddress::LocalHost));
  const quint16 porta = fechado.serverPort();
  fechado.close();
  TConexao& rede = Proceda->VarnelRede;
  const QString host = rede.HostName;
  const unsigned portaAntiga = rede.Port;
  rede.Disconnect();
  rede.HostName = QStringLiteral("127.0.0.1");
  rede.Port = porta;
  EXPECT_EQ(LerPrimeiroAcesso(), LeituraPrimeiroAcesso::ServidorFora);
  EXPECT_FALSE(PrimeiroAcesso());
  EXPECT_FALSE(Entrar(QStringLiteral("CHEFE"), QStringLiteral("1")));
  rede.Disconnect();
  rede.HostName = host;
  rede.Port = portaAntiga;
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("CHEFE, o servidor de dados está fora de alcance")))
      << Roteiro.Textos().toStdString();
  EXPECT_TRUE(eventos.filter(QStringLiteral("Senha|Entrada recusada de CHEFE")).size() == 1) << eventos.join("\n").toStdString();
  EXPECT_TRUE(Proceda->ApelidoUsuario.Text.isEmpty());
}

// With the messenger on, open organizer activities make the entry rebuild
// this workstation's task alerts and poll them once; an empty inactivity
// duration leaves the inactivity film off.
TEST_F(Entrada, MensageiroNaEntrada) {
  Usuario(QStringLiteral("CHEFE"), GerarHashSenha(QStringLiteral("1")), QStringLiteral("SUPERVISOR"));
  Db->CriaAtendCli();
  Db->CriaLocQuorelAlerta(Proceda.get());
  const QString local = Proceda->VarnelLocal.Database;
  Sql(QStringLiteral("insert into quorelalerta (atividade) values ('antiga')"), local);
  Proceda->QuorelAtivo = true;
  Proceda->TempoFilme.setInterval(0);

  ASSERT_TRUE(Entrar(QStringLiteral("CHEFE"), QStringLiteral("1")));
  EXPECT_EQ(Valor(QStringLiteral("select count(*) from quorelalerta"), local), QStringLiteral("1"));
  EXPECT_TRUE(Proceda->TempoAlerta.isActive());
  EXPECT_FALSE(Proceda->TempoFilme.isActive());

  Sql(QStringLiteral("insert into atendcli (numero,responsavel) values ('AT-1','CHEFE')"), Nome());
  Proceda->TempoAlerta.stop();
  ASSERT_TRUE(Entrar(QStringLiteral("CHEFE"), QStringLiteral("1")));
  EXPECT_EQ(Valor(QStringLiteral("select count(*) from quorelalerta"), local), QStringLiteral("0"));
  // The poll found no alert and armed itself again.
  EXPECT_TRUE(Proceda->TempoAlerta.isActive());
  EXPECT_FALSE(Proceda->TempoFilme.isActive());
  Proceda->TempoAlerta.stop();
}

// A user with the right "biblia" sees one of the table's messages after the
// login; an empty table shows no box.
TEST_F(Entrada, MensagemDoDiaAposAEntrada) {
  Usuario(QStringLiteral("CHEFE"), GerarHashSenha(QStringLiteral("1")), QStringLiteral("NORMAL"),
          QStringLiteral("[Todos]<Geral>(Biblia){biblia}[T]"));
  Db->CriaBiblia();
  Modulos();  // the modules' entries and the login's hooks
  QStringList mostradas;
  DefinirRoteiroModal([&](QDialog& janela) {
    if (auto* caixa = qobject_cast<TCaixaAutoria*>(&janela)) mostradas << caixa->L01->text();
    return 0;
  });
  ASSERT_TRUE(Entrar(QStringLiteral("CHEFE"), QStringLiteral("1")));
  EXPECT_TRUE(mostradas.isEmpty());
  const QStringList textos = {QStringLiteral("Tudo tem o seu tempo."), QStringLiteral("Alegrai-vos sempre.")};
  Sql(QStringLiteral("insert into biblia (descricao) values ('Tudo tem o seu tempo.'),('Alegrai-vos sempre.')"), Nome());
  ASSERT_TRUE(Entrar(QStringLiteral("CHEFE"), QStringLiteral("1")));
  DefinirRoteiroModal(nullptr);
  ASSERT_EQ(mostradas.size(), 1);
  EXPECT_TRUE(textos.contains(mostradas[0])) << mostradas[0].toStdString();
}

TEST(Direitos, ChavesDoTextoDeDireitos) {
  QStringList memo, lista;
  LerDireitos(QStringLiteral("[Todos]<Geral>(Biblia){Biblia}[T]\r\n[Todos]<Caixa>(Sangria){sangria}#F[F]\r\n"
                             "sem chave[T]\r\n{desconto}#T[T]"),
              memo, lista);
  EXPECT_EQ(memo, QStringList({"biblia", "sangria", "", "desconto"}));
  EXPECT_EQ(lista, QStringList({"", "biblia", "desconto"}));  // sorted for the rights lookup
  EXPECT_EQ(DireitosSupervisor({QStringLiteral("{a}"), QStringLiteral("  "), QStringLiteral("{b}")}),
            QStringLiteral("{a}[T]\r\n{b}[T]"));
}

}  // namespace
