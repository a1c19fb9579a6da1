// The waiters' handheld exchange over its folders with an emulated device:
// a round serves the registered devices' requests in the variant's order
// (a code without its handler here stays), the item cancellation with its
// cancellation sale, stock and kitchen slip, the table transfer with its
// note, the item transfer splitting the row, and the refusals each answered
// without writing.
#include "melvora_teste.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>

#include "platform/banco.h"

#include "platform/dispositivos_restaurante.h"
#include "platform/handheld_emulado.h"
#include "restaurant/handheld/troca_handheld.h"
#include "restaurant/modulo_restaurant.h"

namespace {

using Var = THandheldEmulado::TVariante;
using C = THandheldEmulado;

class TrocaHandheld : public TesteMelvora {
protected:
  void SetUp() override {
    TesteMelvora::SetUp();
    Db->CriaPocketOf();
    Db->CriaTermPreConta();
    Db->CriaCliente();
    Db->CriaGrupo();
    Db->CriaKit();
    MelvoraDb = Melvora.get();
    Proceda->ListaConfigLocal = QStringList{"melvorapocketcancelamentoitem", "melvorapockettransferenciaitem",
                                            "melvorapockettransferenciamesa", "transferirmesaocupada"};
    Rede("insert into pocketof (pocket,modulo) values (' TAB1 ','Melvora'),('OUTRO','Vendas'),('P2','Melvora')");
    Produto("10", "PRATO", 1234.5);
    Produto("20", "SUCO", 5);
  }
  void TearDown() override {
    MelvoraDb = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TesteMelvora::TearDown();
  }
  bool Rodar(Var v) {
    return TTrocaHandheld(v == Var::Tablet ? TTrocaHandheld::TVariante::Tablet : TTrocaHandheld::TVariante::Pocket)
        .Rodada();
  }
  // A request of a device and one round: its answer's first line.
  QString Pedir(Var v, const QString& dispositivo, const QString& codigo, const QString& linha) {
    C aparelho(Proceda->PastaPrograma(), v, dispositivo);
    EXPECT_TRUE(aparelho.Pedir(codigo, {linha}));
    EXPECT_TRUE(Rodar(v));
    const auto r = aparelho.Resposta(codigo);
    return r && !r->isEmpty() ? r->first() : QStringLiteral("<sem resposta>");
  }
  using TesteMelvora::Pedir;
  // The exchange's event details, in the order they were written.
  QStringList Eventos() {
    const QString lg = V("select table_name from information_schema.tables where table_schema=database() and "
                         "table_name like 'lg%' limit 0,1");
    if (lg.isEmpty()) return {};
    QStringList r;
    for (const QString& d : V("select group_concat(substring_index(detalhe,'\\n',-1) order by recno separator '|') "
                              "from " + lg + " where operacao='Melvora'")
                                .split('|', Qt::SkipEmptyParts))
      r << d.trimmed();
    return r;
  }
  // A picture stored in a row's `imgtablet`.
  void Imagem(const QString& tabela, const QString& onde, const QByteArray& bytes) {
    TConsulta q(&Proceda->VarnelRede);
    q.SetSQL("update " + tabela + " set imgtablet=:i where " + onde);
    q.ParamByName("i") = QVariant(bytes);
    q.ExecSQL();
  }
  static QByteArray Figura() {
    QImage img(4, 3, QImage::Format_RGB32);
    img.fill(Qt::red);
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "BMP");
    return b;
  }
  QString Venda(const QString& mesa) { return V("select numerovenda from mesas where mesa='" + mesa + "'"); }
  QString Mesa(const QString& mesa) { return V("select situacao from mesas where mesa='" + mesa + "'"); }
  QString Itens(const QString& numero) {
    return V("select group_concat(concat_ws(':',codigo,tipo,qtde*1e0,total*1e0,coalesce(mesaorigem,'-')) order by "
              "recno separator ' ') from vendadet where numero='" + numero + "'");
  }
};

TEST_F(TrocaHandheld, RodadaNaOrdemDosCodigos) {
  ASSERT_TRUE(TesteMelvora::Pedir("001", "10", "1"));
  C tab(Proceda->PastaPrograma(), Var::Tablet, "TAB1");
  // The tablet's loads before its order, kits before groups; a table move
  // and then an item move from the same table: the table goes first, so
  // the item finds it free.
  ASSERT_TRUE(tab.Pedir("ii", {C::Campo("4", 3) + C::Campo("JOAO", 40) + C::Campo("1", 6) + C::Campo("20", 11)}));
  ASSERT_TRUE(tab.Pedir("cg", {""}));
  ASSERT_TRUE(tab.Pedir("ck", {""}));
  ASSERT_TRUE(tab.Pedir("ti", {"001003   110" + C::Campo("", 11) + "JOAO"}));
  ASSERT_TRUE(tab.Pedir("tm", {"001002"}));
  // The field-sales tablet's own file and another module's device are left.
  QFile vendas(tab.Pasta() + "/tbpccTAB1.txt");
  ASSERT_TRUE(vendas.open(QIODevice::WriteOnly));
  vendas.close();
  C outro(Proceda->PastaPrograma(), Var::Tablet, "OUTRO");
  ASSERT_TRUE(outro.Pedir("tm", {"002004"}));
  ASSERT_TRUE(Rodar(Var::Tablet));
  EXPECT_EQ(tab.Resposta("tm"), QStringList{"Efetivado !!!"});
  EXPECT_EQ(tab.Resposta("ti"), QStringList{"Mesa Origem Livre !!!"});
  EXPECT_FALSE(tab.Pendente("tm"));
  EXPECT_FALSE(tab.Pendente("ti"));
  EXPECT_FALSE(tab.Pendente("ck"));
  EXPECT_EQ(tab.Resposta("ii"), QStringList{"Feito !!!"});
  EXPECT_EQ(Eventos().mid(0, 3), QStringList({"Pocket Carga Kit", "Pocket Carga Grupo", "Pocket Lançar Item Mesa 004"}));
  EXPECT_TRUE(QFile::exists(vendas.fileName()));
  EXPECT_TRUE(outro.Pendente("tm"));
  EXPECT_EQ(Mesa("002"), "F");
  // Nothing left to do: a round changes nothing.
  ASSERT_TRUE(Rodar(Var::Tablet));
  EXPECT_EQ(Mesa("002"), "F");
}

TEST_F(TrocaHandheld, CancelaItem) {
  ASSERT_TRUE(TesteMelvora::Pedir("001", "20", "3"));
  const QString n = Venda("001");
  ASSERT_EQ(Saldo("20"), 97);
  // One of three: the cancellation sale, the stock, the row keeps two.
  EXPECT_EQ(Pedir(Var::Tablet, "TAB1", "ei", "001" + C::Campo("1", 6) + C::Campo("20", 11)), "Sucesso na Exclusao !!!");
  EXPECT_EQ(Itens(n), "20:1:2:10:-");
  EXPECT_EQ(V("select concat_ws('|',d.qtde*1e0,d.total*1e0) from vendadet d join venda v on v.numero=d.numero "
               "where v.tipo='C'"),
            "1|5");
  EXPECT_EQ(Saldo("20"), 98);
  EXPECT_EQ(N("select total from venda where numero='" + n + "'"), 10);
  EXPECT_TRUE(Melvora->ImpressoesPedidas.contains("CancelamentoCozinha|001|20|1"))
      << Melvora->ImpressoesPedidas.join('\n').toStdString();
  // Refusals write nothing: more than the row, an unknown product, the
  // table in pre-bill, a table without sale.
  EXPECT_EQ(Pedir(Var::Pocket, "P2", "ei", "001" + C::Campo("5", 6) + "20"), "Qtde Maior que o lançado na Mesa");
  EXPECT_EQ(Pedir(Var::Pocket, "P2", "ei", "001" + C::Campo("1", 6) + "99"), " Produto Inexistente ");
  EXPECT_EQ(Pedir(Var::Pocket, "P2", "ei", "009" + C::Campo("1", 6) + "20"), "Mesa [009] sem produtos ");
  Rede("update mesas set situacao='C' where mesa='001'");
  EXPECT_EQ(Pedir(Var::Pocket, "P2", "ei", "001" + C::Campo("1", 6) + "20"), "Mesa 001 pedindo conta !!!");
  EXPECT_EQ(Itens(n), "20:1:2:10:-");
  // Blocked: answered at every round, the request stays.
  Proceda->ListaConfigLocal.removeAll("melvorapocketcancelamentoitem");
  EXPECT_EQ(Pedir(Var::Tablet, "TAB1", "ei", "001" + C::Campo("1", 6) + "20"), "Cancelar Item Bloqueado");
  EXPECT_TRUE(C(Proceda->PastaPrograma(), Var::Tablet, "TAB1").Pendente("ei"));
}

TEST_F(TrocaHandheld, TrocaMesa) {
  ASSERT_TRUE(TesteMelvora::Pedir("001", "10", "1"));
  const QString n = Venda("001");
  EXPECT_EQ(Pedir(Var::Pocket, "P2", "tm", "001001"), "Mesa origem = Mesa Destino !!!");
  EXPECT_EQ(Pedir(Var::Pocket, "P2", "tm", "001777"), "Mesa 777 Inexistente !!!");
  EXPECT_EQ(Pedir(Var::Pocket, "P2", "tm", "005002"), "Mesa 005 Livre !!!");
  // An occupied destination with the option off: refused, nothing moved.
  ASSERT_TRUE(TesteMelvora::Pedir("003", "20", "1"));
  Proceda->ListaConfigLocal.removeAll("transferirmesaocupada");
  EXPECT_EQ(Pedir(Var::Pocket, "P2", "tm", "001003"), "Mesa 003 ocupada. configurado para nao transferir !!!");
  EXPECT_EQ(Mesa("001"), "F");
  EXPECT_EQ(Itens(n), "10:1:1:1234.5:-");
  // To the free table 2: the items follow with their origin, the note.
  EXPECT_EQ(Pedir(Var::Tablet, "TAB1", "tm", "001002"), "Efetivado !!!");
  EXPECT_EQ(Mesa("001"), "L");
  EXPECT_EQ(Mesa("002"), "F");
  const QString d = Venda("002");
  EXPECT_TRUE(V("select observacao from venda where numero='" + d + "'")
                  .contains("Transferência Mesa 001 Venda:" + n + " Total de R$:1.234,50"))
      << V("select observacao from venda where numero='" + d + "'").toStdString();
  EXPECT_EQ(Itens(d), "10:1:1:1234.5:001");
  Proceda->ListaConfigLocal.removeAll("melvorapockettransferenciamesa");
  EXPECT_EQ(Pedir(Var::Tablet, "TAB1", "tm", "002001"), "Trocar Mesa Bloqueado !!!");
  EXPECT_FALSE(C(Proceda->PastaPrograma(), Var::Tablet, "TAB1").Pendente("tm"));
}

TEST_F(TrocaHandheld, TrocaItem) {
  ASSERT_TRUE(TesteMelvora::Pedir("001", "20", "3"));
  const QString n = Venda("001");
  const auto linha = [](const QString& de, const QString& para, const QString& qtde, const QString& codigo) {
    return de + para + C::Campo(qtde, 4) + C::Campo(codigo, 11) + C::Campo("JOAO", 40);
  };
  EXPECT_EQ(Pedir(Var::Tablet, "TAB1", "ti", linha("001", "001", "1", "20")), "Mesa origem = Mesa Destino !!!");
  EXPECT_EQ(Pedir(Var::Tablet, "TAB1", "ti", linha("001", "002", "4", "20")),
            "Quantidade maior que quantidade da Mesa [001] !!!");
  EXPECT_EQ(Pedir(Var::Tablet, "TAB1", "ti", linha("001", "002", "1", "99")), "Produto [99] Inexistente na Mesa [001] !!!");
  EXPECT_EQ(Pedir(Var::Tablet, "TAB1", "ti", linha("001", "002", "0", "20")), "Quantidade tem que ser maior que zero !!!");
  EXPECT_EQ(Itens(n), "20:1:3:15:-");
  // One of three from a pocket device: the row is split, not moved whole.
  EXPECT_EQ(Pedir(Var::Pocket, "P2", "ti", linha("001", "002", "1", "20")), "Efetivado !!!");
  EXPECT_EQ(Itens(n), "20:1:2:10:-");
  EXPECT_EQ(Itens(Venda("002")), "20:1:1:5:001");
  EXPECT_EQ(V("select vendedor from venda where numero='" + Venda("002") + "'"), "JOAO");
}

TEST_F(TrocaHandheld, RodadaPeloTimerDoMenu) {
  // The module sets the rounds the menu's timers run.
  RegistrarModuloRestaurant([](const QString&, std::function<bool(const QStringList&)>) {});
  ASSERT_TRUE(TesteMelvora::Pedir("001", "10", "1"));
  C tab(Proceda->PastaPrograma(), Var::Tablet, "TAB1");
  ASSERT_TRUE(tab.Pedir("tm", {"001002"}));
  EXPECT_TRUE(ProcessarArquivosAndroid());
  EXPECT_EQ(tab.Resposta("tm"), QStringList{"Efetivado !!!"});
  RodadaPocket() = nullptr;
  RodadaAndroid() = nullptr;
}

TEST_F(TrocaHandheld, IncluirItens) {
  const auto item = [](const QString& mesa, const QString& qtde, const QString& codigo, const QString& nota = {}) {
    return C::Campo(mesa, 3) + C::Campo("JOAO", 40) + C::Campo(qtde, 6) + C::Campo(codigo, 11) + C::Campo("MARIA", 60) +
           C::Campo(nota, 100);
  };
  // Two items on table "7", the first with a note line after it.
  C tab(Proceda->PastaPrograma(), Var::Tablet, "TAB1");
  ASSERT_TRUE(tab.Pedir("ii", {item("7", "2", "10", "SEM SAL"), "BEM PASSADO", item("7", "1", "20")}));
  ASSERT_TRUE(Rodar(Var::Tablet));
  EXPECT_EQ(tab.Resposta("ii"), QStringList{"Feito !!!"});
  EXPECT_FALSE(tab.Pendente("ii"));
  const QString n = Venda("007");
  EXPECT_EQ(Itens(n), "10:1:2:2469:- 20:1:1:5:-");
  EXPECT_EQ(V("select detalhada from vendadet where codigo='10'"), "PRATO { SEM SAL BEM PASSADO }");
  EXPECT_EQ(V("select concat_ws('|',situacao,cliente,garcom) from mesas where mesa='007'"), "F|MARIA|JOAO");
  // A later line's unknown product refuses the whole order: nothing posted.
  C p2(Proceda->PastaPrograma(), Var::Pocket, "P2");
  ASSERT_TRUE(p2.Pedir("ii", {item("007", "1", "20"), item("007", "1", "99")}));
  ASSERT_TRUE(Rodar(Var::Pocket));
  EXPECT_EQ(p2.Resposta("ii"), QStringList{"Produto 99 inexistente !!!"});
  EXPECT_EQ(V("select count(*) from vendadet where numero='" + n + "'"), "2");
  // A table that does not exist; a table of another waiter's sector.
  Rede("delete from mesas where mesa='009'");
  EXPECT_EQ(Pedir(Var::Tablet, "TAB1", "ii", item("9", "1", "20")), "Mesa [009] nao Existe !!!");
  Rede("update mesas set garcompadrao='ANA' where mesa='007'");
  EXPECT_EQ(Pedir(Var::Tablet, "TAB1", "ii", item("7", "1", "20")), "Mesa fora do setor do Garcom!!!");
  EXPECT_EQ(V("select count(*) from vendadet where numero='" + n + "'"), "2");
}

TEST_F(TrocaHandheld, PreContaETotalDaMesa) {
  ASSERT_TRUE(TesteMelvora::Pedir("007", "10", "1"));
  ASSERT_TRUE(TesteMelvora::Pedir("007", "20", "1,5"));
  const QString pedido = C::Campo("7", 3) + C::Campo("JOAO", 40);
  // The table's items and total, in each variant's columns.
  C tab(Proceda->PastaPrograma(), Var::Tablet, "TAB1"), p2(Proceda->PastaPrograma(), Var::Pocket, "P2");
  ASSERT_TRUE(tab.Pedir("tv", {"007"}));
  ASSERT_TRUE(p2.Pedir("tv", {"007"}));
  ASSERT_TRUE(Rodar(Var::Tablet));
  ASSERT_TRUE(Rodar(Var::Pocket));
  EXPECT_EQ(tab.Resposta("tv"), QStringList({C::Campo("PRATO", 60) + "1   " + "  1234.50",
                                             C::Campo("SUCO", 60) + "1,5 " + "     7.50"}));
  EXPECT_EQ(p2.Resposta("tv"), QStringList({C::Campo("PRATO", 60) + "1   " + "1.234,50  ",
                                            C::Campo("SUCO", 60) + "1,5 " + "7,50      "}));
  EXPECT_FALSE(QFile::exists(tab.Pasta() + "/rtvtTAB1.txt"));
  EXPECT_EQ(Pedir(Var::Pocket, "P2", "tv", "008"), " Mesa Livre ");
  // The pre-bill: people required (the option that waives them is off).
  EXPECT_EQ(Pedir(Var::Tablet, "TAB1", "pc", pedido + "000"), "Falta Quantidade de Pessoas !!!");
  EXPECT_EQ(Mesa("007"), "F");
  EXPECT_EQ(Pedir(Var::Tablet, "TAB1", "pc", C::Campo("8", 3) + C::Campo("JOAO", 40) + "002"),
            "Nao encontrado venda Mesa [008] !!!");
  EXPECT_EQ(Pedir(Var::Tablet, "TAB1", "pc", pedido + "002"), "Feito");
  EXPECT_EQ(Mesa("007"), "C");
  EXPECT_EQ(N("select total from vendadet where codigo='TXSERVICO'"), 124.2);
  EXPECT_EQ(Melvora->ImpressoesPedidas.filter("PreContaGenerica|007|2|P").size(), 1)
      << Melvora->ImpressoesPedidas.join('\n').toStdString();
  EXPECT_EQ(Pedir(Var::Tablet, "TAB1", "pc", pedido + "002"), "ja foi emitida pre conta mesa [007] !!!");
}

TEST_F(TrocaHandheld, PreContaDeixadaPeloTerminal) {
  ASSERT_TRUE(TesteMelvora::Pedir("007", "20", "2"));
  // Two rows of one terminal and one without digits: the file served once.
  Rede("insert into termpreconta (ipterminal) values ('192.168.0.20'),('sem'),('192.168.0.20')");
  QDir().mkpath(Proceda->PastaPrograma() + "/txt");
  QFile f(Proceda->PastaPrograma() + "/txt/preconta192168020.txt");
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write((C::Campo("7", 3) + C::Campo("JOAO", 40) + "    " + "003" + C::Campo("COZINHA", 100) + C::Campo("", 50))
              .toLatin1() + "\r\n");
  f.close();
  ASSERT_TRUE(Rodar(Var::Tablet));
  EXPECT_TRUE(f.exists());
  ASSERT_TRUE(Rodar(Var::Pocket));
  EXPECT_FALSE(f.exists());
  EXPECT_EQ(Mesa("007"), "C");
  EXPECT_EQ(Melvora->ImpressoesPedidas.filter("PreContaGenerica|007|3|P|COZINHA").size(), 1)
      << Melvora->ImpressoesPedidas.join('\n').toStdString();
}

TEST_F(TrocaHandheld, CargasDoTablet) {
  Rede("delete from estoque where codigo not in ('10','20')");  // the register's sample product
  C tab(Proceda->PastaPrograma(), Var::Tablet, "TAB1");
  // Clients: more than three letters, by name, folded.
  Rede("delete from cliente");
  Rede("insert into cliente (fantasia) values ('ZÉCA BAR'),('ABC'),('JOÃO D''AVILA')");
  // Waiters: with a password, not dismissed, of type GARÇOM (of the company
  // asked, when one is).
  Rede("insert into vendedor (nome,senha,tipo,empresa,demissao) values ('BRUNO','12','GARÇOM','',null),"
       "('ANDRÉ','çá','GARÇOM','02',null),('CAIO','','GARÇOM','',null),('DIRCEU','9','GARÇOM','','2024-01-01'),"
       "('EVA','7','VENDEDOR','',null)");
  // Products: a code of letters with a numeric supplier code, one with
  // neither, the service charge, an inactive one, one without price, one
  // whose description is only signs; a picture on SUCO.
  Produto("A12", "AÇAÍ", 12.5, "codigofornecedor='789',unidade='KG'");
  Produto("B1", "BOLO", 3, "codigofornecedor='XY'");
  Produto("TXSERVICO", "SERVICO", 1);
  Produto("30", "VELHO", 1, "ativo='N'");
  Produto("31", "SEM PRECO", 0);
  Produto("32", "///", 1);
  Rede("update estoque set codimgtablet='S1' where codigo='20'");
  Imagem("estoque", "codigo='20'", Figura());
  // Groups with a picture code (one picture that cannot be read) and kits.
  Rede("insert into grupo (descricao,codimgtablet) values ('BEBIDAS','B'),('SEM CODIGO',''),('PRATOS','A')");
  Imagem("grupo", "codimgtablet='B'", Figura());
  Imagem("grupo", "codimgtablet='A'", "nao e figura");
  Rede("insert into kit (KitCodigo,Descricao,CodigoProduto,codimgtablet,KitQtde,Valor) values "
       "('K1','COMBO','20','K',2,12.5),('K1','COMBO','10','',1,1234.5)");
  Imagem("kit", "codigoproduto='20'", Figura());
  for (const char* c : {"cc", "cf", "cp", "cg", "ck", "cd"}) ASSERT_TRUE(tab.Pedir(c, {""}));
  ASSERT_TRUE(Rodar(Var::Tablet));

  EXPECT_EQ(tab.Resposta("cc"), QStringList({C::Campo("JOAO DAVILA", 59), C::Campo("ZECA BAR", 60)}));
  EXPECT_EQ(tab.Resposta("cf"), QStringList({C::Campo("ANDRE", 40) + C::Campo("ca", 10), C::Campo("BRUNO", 40) + C::Campo("12", 10)}));
  const QString meio = "0     ";
  EXPECT_EQ(tab.Resposta("cp"),
            QStringList({C::Campo("10", 11) + C::Campo("PRATO", 80) + "UN " + meio + "1234.50XXX",
                         C::Campo("20", 11) + C::Campo("SUCO", 80) + "UN " + meio + "  5.00S1",
                         C::Campo("789", 11) + C::Campo("ACAI", 80) + "KG " + meio + " 12.50XXX"}));
  EXPECT_EQ(tab.Resposta("cg"), QStringList({C::Campo("PRATOS", 30) + "A  ", C::Campo("BEBIDAS", 30) + "B  "}));
  EXPECT_EQ(tab.Resposta("ck"),
            QStringList({C::Campo("K1", 10) + C::Campo("COMBO", 30) + C::Campo("10", 60) + "XXX" + "1    " + "1234.50",
                         C::Campo("K1", 10) + C::Campo("COMBO", 30) + C::Campo("20", 60) + "K  " + "2    " + " 12.50"}));
  EXPECT_EQ(tab.Resposta("cd"), QStringList{"NN"});
  // Staged answers leave no in-progress file; every request was taken.
  for (const char* c : {"cc", "cf", "cp", "cg", "ck", "cd"}) EXPECT_FALSE(tab.Pendente(c)) << c;
  EXPECT_TRUE(QDir(tab.Pasta()).entryList({"tmp*"}).isEmpty());
  // The pictures: valid PNGs, no bitmap left; none for the unreadable one.
  const QString png = Proceda->PastaPrograma() + "/png/";
  for (const QString& f : {png + "estoque/prdS1.png", png + "grupo/grpB.png", png + "kit/kitK.png"}) {
    QImage lida;
    EXPECT_TRUE(lida.load(f, "PNG")) << f.toStdString();
    EXPECT_EQ(lida.size(), QSize(4, 3));
  }
  EXPECT_FALSE(QFile::exists(png + "grupo/grpA.png"));
  for (const char* sub : {"estoque", "grupo", "kit"})
    EXPECT_TRUE(QDir(png + sub).entryList({"*.bmp"}).isEmpty()) << sub;
  EXPECT_TRUE(Eventos().contains("Tablet Carga Direito"));

  // With the options: codes of letters as they are, the rights granted; a
  // company's waiters only.
  Proceda->ListaConfigLocal << "melvoratabletalterarcliente" << "melvoratabletalterargarcom"
                            << "melvoratabletcodigoalfanumerico";
  Proceda->ListaConfigLocal.sort();
  ASSERT_TRUE(tab.Pedir("cp", {""}));
  ASSERT_TRUE(tab.Pedir("cd", {""}));
  ASSERT_TRUE(tab.Pedir("cf", {"02"}));
  ASSERT_TRUE(Rodar(Var::Tablet));
  const auto produtos = tab.Resposta("cp").value_or(QStringList());
  ASSERT_EQ(produtos.size(), 4);
  EXPECT_TRUE(produtos[2].startsWith(C::Campo("A12", 11) + "ACAI"));
  EXPECT_TRUE(produtos[3].startsWith(C::Campo("B1", 11) + "BOLO"));
  EXPECT_EQ(tab.Resposta("cd"), QStringList{"SS"});
  EXPECT_EQ(tab.Resposta("cf"), QStringList{C::Campo("ANDRE", 40) + C::Campo("ca", 10)});
}

TEST_F(TrocaHandheld, CargasDoPocketESaldo) {
  Rede("delete from estoque where codigo not in ('10','20')");
  C p2(Proceda->PastaPrograma(), Var::Pocket, "P2");
  Produto("A12", "AÇAÍ/GRANDE", 12.5, "codigofornecedor='7890123456789',saldo=2.5");
  Rede("update estoque set codimgtablet='S1' where codigo='20'");
  Imagem("estoque", "codigo='20'", Figura());
  // A bar code as the only number pushes the rest of its line; prices with
  // a decimal comma, left-aligned; no picture code and no picture.
  ASSERT_TRUE(p2.Pedir("cp", {""}));
  ASSERT_TRUE(p2.Pedir("pp", {"", "A12"}));
  ASSERT_TRUE(Rodar(Var::Pocket));
  EXPECT_EQ(p2.Resposta("cp"), QStringList({C::Campo("10", 11) + C::Campo("PRATO", 80) + "UN 0     1.234,50",
                                            C::Campo("20", 11) + C::Campo("SUCO", 80) + "UN 0     5,00  ",
                                            "7890123456789" + C::Campo("ACAI GRANDE", 80) + "UN 0     12,50 "}));
  EXPECT_FALSE(QDir(Proceda->PastaPrograma() + "/png/estoque").exists("prdS1.png"));
  EXPECT_EQ(p2.Resposta("pp"), QStringList{C::Campo("A12", 11) + C::Campo("ACAIGRANDE", 80) + "UN " + "2,5   " +
                                           C::Campo("12,50", 10)});
  EXPECT_TRUE(Eventos().contains("Pocket Consulta Saldo A12"));
  // An unknown product: blanks and a price of nothing; the request and its
  // in-progress names gone.
  ASSERT_TRUE(p2.Pedir("pp", {"", "NADA"}));
  ASSERT_TRUE(Rodar(Var::Pocket));
  EXPECT_EQ(p2.Resposta("pp"), QStringList{QString(100, ' ') + C::Campo("0,00", 10)});
  EXPECT_TRUE(QDir(p2.Pasta()).entryList({"pppt*", "rppt*", "ppp*"}).isEmpty());
  // The tablet's own loads are not served to pocket devices.
  ASSERT_TRUE(p2.Pedir("cg", {""}));
  ASSERT_TRUE(Rodar(Var::Pocket));
  EXPECT_TRUE(p2.Pendente("cg"));
}

// Every request code over both exchange folders: each answered under its own
// name, the request taken, nothing left half-written.
class ContratoHandheld : public TrocaHandheld, public ::testing::WithParamInterface<Var> {};

TEST_P(ContratoHandheld, CadaPedidoRespondido) {
  const Var v = GetParam();
  Rede("delete from estoque where codigo not in ('10','20')");
  ASSERT_TRUE(TesteMelvora::Pedir("001", "20", "3"));
  ASSERT_TRUE(TesteMelvora::Pedir("003", "10", "1"));
  const QString garcom = C::Campo("JOAO", 40);
  struct TCaso {
    QString codigo;
    QStringList linhas;
    QString primeira;  // the answer's first line (empty: any)
  };
  const bool tablet = v == Var::Tablet;
  std::vector<TCaso> casos = {
      {"ii", {"001" + garcom + C::Campo("1", 6) + C::Campo("20", 11)}, "Feito !!!"},
      {"cc", {""}, ""},
      {"cp", {""}, C::Campo("10", 11) + C::Campo("PRATO", 80) + "UN 0     " + (tablet ? "1234.50XXX" : "1.234,50")},
      {"cf", {""}, ""},
      {"ei", {"001" + C::Campo("1", 6) + C::Campo("20", 11)}, "Sucesso na Exclusao !!!"},
      {"ti", {"001002" + C::Campo("1", 4) + C::Campo("20", 11) + garcom}, "Efetivado !!!"},
      {"tm", {"003004"}, "Efetivado !!!"},
      {"tv", {"002"}, C::Campo("SUCO", 60) + "1   " + (tablet ? "     5.00" : "5,00      ")},
      {"pp", {"", "20"}, C::Campo("20", 11) + C::Campo("SUCO", 80) + "UN " + C::Campo("97", 6) + C::Campo("5,00", 10)},
      {"pc", {"001" + garcom + "002"}, "Feito"},
  };
  if (tablet) {
    casos.push_back({"cg", {""}, ""});
    casos.push_back({"ck", {""}, ""});
    casos.push_back({"cd", {""}, "NN"});
  }
  C aparelho(Proceda->PastaPrograma(), v, "P2");
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.codigo.toStdString());
    aparelho.ApagarResposta(c.codigo);
    ASSERT_TRUE(aparelho.Pedir(c.codigo, c.linhas));
    ASSERT_TRUE(Rodar(v));
    EXPECT_FALSE(aparelho.Pendente(c.codigo));
    const auto r = aparelho.Resposta(c.codigo);
    ASSERT_TRUE(r.has_value());
    if (!c.primeira.isEmpty()) { EXPECT_EQ(r->value(0), c.primeira); }
    EXPECT_EQ(QDir(aparelho.Pasta()).entryList({"tmp*", "p??t*", "r??t*"}, QDir::Files), QStringList());
  }
  // The answers are Windows-1252 lines ended by CR LF.
  QFile f(aparelho.Pasta() + "/rppP2.txt");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.readAll().endsWith("\r\n"));
}

INSTANTIATE_TEST_SUITE_P(Variantes, ContratoHandheld, ::testing::Values(Var::Tablet, Var::Pocket),
                         [](const auto& i) { return i.param == Var::Tablet ? "Tablet" : "Pocket"; });

}  // namespace
