// Completing, numbering and printing a document's product invoice: the
// window driven by keys, the checks before anything is written, the one
// write of the number (counter, document, titles, reprint mark) and the
// invoice row the print forms read.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QRadioButton>
#include <QTimer>

#include "platform/banco.h"
#include "platform/sonda_banco.h"
#include "printing/impressao_teste.h"
#include "printing/modulo_printing.h"
#include "printing/telas/pre_imprime_novo.h"
#include "printing/telas/nota_fiscal.h"
#include "printing/telas/nota_fiscal_venda.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"
#include "support/texto_teste.h"

namespace {

const QString kVenda = QStringLiteral("VN-00000001/26");

class NotaFiscalVendaTeste : public TesteImpressao {
protected:
  void SetUp() override {
    TesteImpressao::SetUp();
    Conectar();
    TGenericoDb db;
    db.CriaLocConfigNF(Proceda.get());
    db.CriaLocImpNF(Proceda.get());
    db.CriaLocDadosNF(Proceda.get());
    db.CriaTmpDetalhe(Proceda.get());
    db.CriaTmpServico(Proceda.get());
    db.CriaVenda();
    db.CriaOs();
    db.CriaRecPag();
    db.CriaOcorreu();
    db.CriaCliente();
    db.CriaFornec();
    db.CriaNatureza();
    db.CriaTranspor();
    db.CriaNFImp();
    db.CriaContador();
    Rede("create table if not exists formapag (descricao varchar(30) primary key, administracao double)");
    Rede("insert into formapag values ('CARTAO',5)");
    Rede("delete from contador");
    Rede("insert into contador (NumNotaFiscal) values (123)");
    Rede("insert into natureza (codigo,descricao) values ('5102','VENDA DE MERCADORIA')");
    Rede("insert into cliente (nome,fantasia,cgc,cpf,identidade,endereco,numero,bairro,cep,cidade,uf) values "
         "('MERCADO CENTRAL LTDA','MERCADINHO','11.222.333/0001-81','','RG1','RUA A','10','CENTRO','49000-000',"
         "'ARACAJU','SE')");
    Venda(kVenda, "1", "MERCADINHO");
    Titulo(kVenda + "-F01", "MERCADINHO", 95, "CARTAO");
    Proceda->ApelidoUsuario.Text = "ANA";
    Proceda->EmpresaPadrao.Text = "E1";
    Proceda->ListaDireitos << "alterarsequencianotafiscal";
    Proceda->NomeCliente.Text.clear();
    ImpressoraDesenho().SaidaPdf(Pasta() + "/nota.pdf");
    m_liberacao = Vizinhos().LiberacaoAutorizacao;
    Vizinhos().LiberacaoAutorizacao = [this](const QString& titulo, const QString& funcao, const QString&, bool, int,
                                             double, const QString&) {
      Liberacoes << titulo + "|" + funcao;
      return false;
    };
  }
  void TearDown() override {
    // A print the test did not make must not go to this test's folder.
    ImpressoraDesenho().SaidaPdf(QString());
    Vizinhos().LiberacaoAutorizacao = m_liberacao;
    QList<QPointer<TNotaFiscalVenda>> janelas;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* j = qobject_cast<TNotaFiscalVenda*>(w)) janelas << j;
    for (const auto& j : janelas) delete j.data();
    TesteImpressao::TearDown();
  }
  void Rede(const QString& sql) { Proceda->VarnelRede.Executar(sql); }
  QString ValorRede(const QString& sql) { return Proceda->ValorSql(sql); }
  void Venda(const QString& numero, const char* tipo, const char* cliente, const char* nf = "") {
    Rede(QStringLiteral("insert into venda (numero,empresa,tipo,cliente,total,nf,natureza,emissao) values "
                        "('%1','E1','%2','%3',95,'%4','','2026-12-10 09:00:00')")
             .arg(numero, QLatin1String(tipo), QLatin1String(cliente), QLatin1String(nf)));
  }
  void Titulo(const QString& documento, const char* cliente, double valor, const char* forma = "") {
    Rede(QStringLiteral("insert into recpag (documento,empresa,cliente,tipo,datavencimento,valorprevisto,"
                        "formapagamento) values ('%1','E1','%2','1','2027-01-10',%3,'%4')")
             .arg(documento, QLatin1String(cliente), QString::number(valor), QLatin1String(forma)));
  }
  // The window as the register opens it, shown.
  TNotaFiscalVenda* Abrir(const QString& numero, const QString& documento = kVenda,
                          const QString& origem = QStringLiteral("CAIXA"), const QString& cfop = "5102") {
    auto* j = new TNotaFiscalVenda;
    j->Abrir(numero, "E1", documento, cfop, 100, 12, 0, 0, 0, 0, origem);
    j->show();
    j->activateWindow();
    QApplication::processEvents();
    return j;
  }
  // Keys to the focused control.
  static void Tecla(TNotaFiscalVenda* j, int tecla, const QString& texto = QString(),
                    Qt::KeyboardModifiers mod = Qt::NoModifier) {
    QWidget* alvo = QApplication::focusWidget() ? QApplication::focusWidget() : j;
    QKeyEvent k(QEvent::KeyPress, tecla, mod, texto);
    QCoreApplication::sendEvent(alvo, &k);
  }
  static void Digitar(TNotaFiscalVenda* j, const QString& texto) {
    for (QChar c : texto) Tecla(j, 0, QString(c));
  }
  // The invoice number typed over, then the button pressed with Enter.
  static void Numero(TNotaFiscalVenda* j, const QString& numero) {
    j->EdNumero->setFocus();
    j->EdNumero->selectAll();
    Digitar(j, numero);
  }
  static void Pressionar(TNotaFiscalVenda* j, QPushButton* botao) {
    botao->setFocus();
    Tecla(j, Qt::Key_Return, QStringLiteral("\r"));
  }
  // The network state a print may change.
  QString Estado() {
    return ValorRede("select concat_ws('|',(select NumNotaFiscal from contador),(select ifnull(nf,'') from venda "
                     "where numero='" + kVenda + "'),(select group_concat(ifnull(nf,'') order by recno) from recpag),"
                     "(select count(*) from nfimp))");
  }
  QString ImpNF(const char* coluna) {
    return Proceda->ValorSql(QStringLiteral("select %1 from impnf").arg(QLatin1String(coluna)), &Proceda->VarnelLocal);
  }
  QStringList Liberacoes;
  std::function<bool(const QString&, const QString&, const QString&, bool, int, double, const QString&)> m_liberacao;
};

TEST_F(NotaFiscalVendaTeste, PropostaMantidaNumeraContadorDocumentoTitulosEMarca) {
  // The register's call: the next proposal, twelve arguments, origin last.
  const QString proposta = Proceda->ProximoNumero("E1", "NFP", QString());
  ASSERT_EQ(proposta, QStringLiteral("000124"));
  QTimer::singleShot(0, [] {
    auto* j = qobject_cast<TNotaFiscalVenda*>(QApplication::activeModalWidget());
    ASSERT_NE(j, nullptr);
    j->activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(j->EdNumero->text(), QStringLiteral("000124"));
    EXPECT_EQ(j->EdNatureza->currentText(), QStringLiteral("VENDA DE MERCADORIA"));
    Pressionar(j, j->ImprimirFiscal);
    // In print mode the window stays open until the clerk leaves it.
    EXPECT_TRUE(j->isVisible());
    Tecla(j, Qt::Key_Escape, QString(QChar(0x1b)));
  });
  Proceda->ListaConfigRede = {"movnotafiscalalterafinanceiro"};
  ASSERT_TRUE(MostrarNotaFiscalVenda({proposta, "E1", kVenda, "5102", "100", "12", "0", "0", "0", "0", "0", "CAIXA"}));
  EXPECT_EQ(Estado(), QStringLiteral("124|000124|000124|1"));
  EXPECT_EQ(ValorRede("select numero from nfimp"), QStringLiteral("E1") + kVenda);
  EXPECT_EQ(ValorRede("select natureza from venda"), QStringLiteral("5102"));
  EXPECT_EQ(Proceda->ProximoNumero("E1", "NFP", QString()), QStringLiteral("000125"));
  // The invoice row: number, party, CNPJ, the instalment grossed up by the card fee.
  EXPECT_EQ(ImpNF("numeronota"), QStringLiteral("000124"));
  EXPECT_EQ(ImpNF("cliente"), QStringLiteral("MERCADO CENTRAL LTDA"));
  EXPECT_EQ(ImpNF("cpfcgc"), QStringLiteral("11.222.333/0001-81"));
  EXPECT_EQ(ImpNF("concat(fatura1,'|',valorfatura1,'|',saida)"), QStringLiteral("000124-F01|100.0000|XX"));
  EXPECT_EQ(Proceda->NumeroNota.Text, QStringLiteral("000124"));
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();

  // Printing it again asks for the release; refused, nothing more is written.
  TNotaFiscalVenda* j = Abrir("000124");
  Pressionar(j, j->ImprimirFiscal);
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA, Nota Fiscal E1 ") + kVenda +
                              QStringLiteral(" já foi impressa será necessário entrar com a Senha de Liberação !!!")));
  EXPECT_EQ(Liberacoes, QStringList{"Reimpressão de Nota Fiscal|movimentoreimprimirnota"});
  // (the counter moved on by the proposal drawn above)
  EXPECT_EQ(Estado(), QStringLiteral("125|000124|000124|1"));
}

TEST_F(NotaFiscalVendaTeste, NumeroLongeDoContadorPerguntaERegistra) {
  const struct {
    const char* numero;
    bool pergunta;
    const char* resposta;
    const char* estado;
  } casos[] = {
      {"128", false, "", "128|000128|000128|1"},
      {"129", true, "SIM", "129|000129|000129|1"},
      {"129", true, "NAO", "123|||0"},
      {"12A", true, "SIM", "12|000012|000012|1"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.numero);
    Rede("update contador set NumNotaFiscal=123");
    Rede("update venda set nf=''");
    Rede("update recpag set nf=null");
    Rede("delete from nfimp");
    if (*c.resposta) Roteiro.Responder(QLatin1String(c.resposta));
    const size_t antes = Roteiro.Mensagens().size();
    TNotaFiscalVenda* j = Abrir("000124");
    Numero(j, QLatin1String(c.numero));
    Pressionar(j, j->ImprimirFiscal);
    bool perguntou = false;
    for (size_t m = antes; m < Roteiro.Mensagens().size(); ++m)
      perguntou = perguntou || Roteiro.Mensagens()[m].Texto.contains(QStringLiteral("sequência de Númeração"));
    EXPECT_EQ(perguntou, c.pergunta);
    EXPECT_EQ(Estado(), QString::fromUtf8(c.estado));
    if (QLatin1String(c.numero) == QLatin1String("12A")) { EXPECT_EQ(j->EdNumero->text(), QStringLiteral("000012")); }
    delete j;
  }
  const QString log = TNucleoDados::TabelaLogDoMes(QDate::fromString(Proceda->DataDisplay.Text, "dd/MM/yyyy"));
  EXPECT_EQ(ValorRede("select count(*) from " + log + " where locate('[123] para [000129]',detalhe)>0"),
            QStringLiteral("1"));
}

TEST_F(NotaFiscalVendaTeste, NumeroRepetidoPerguntaNaVendaENaoNaCompra) {
  Venda("VN-00000002/26", "1", "MERCADINHO", "000200");
  Rede("insert into venda (numero,empresa,tipo,cliente,total,nf) values ('CP-00000003/26','E1','2','MERCADINHO',1,'')");
  Rede("update contador set NumNotaFiscal=200");
  // A sale: the question; "NAO" writes nothing.
  TNotaFiscalVenda* j = Abrir("000200");
  Pressionar(j, j->ImprimirFiscal);
  ASSERT_TRUE(Roteiro.Mostrou(
      QStringLiteral("Número da Nota Fiscal já Existe no Documento [VN-00000002/26], tem certeza que quer repetir ?")));
  EXPECT_EQ(Estado(), QStringLiteral("200|||0"));
  delete j;
  // A purchase: no question.
  const size_t antes = Roteiro.Mensagens().size();
  j = Abrir("000200", "CP-00000003/26");
  Pressionar(j, j->ImprimirFiscal);
  EXPECT_EQ(Roteiro.Mensagens().size(), antes) << Roteiro.Textos().toStdString();
  EXPECT_EQ(ValorRede("select nf from venda where numero='CP-00000003/26'"), QStringLiteral("000200"));
}

TEST_F(NotaFiscalVendaTeste, ParcelasENomeDoCliente) {
  // "-F1" is slot 1 as well as "-F01"; the trade name with the name; a
  // customer without CNPJ or CPF prints the identity number.
  Rede("delete from recpag");
  Titulo(kVenda + "-F1", "MERCADINHO", 50);
  for (int n = 2; n <= 7; ++n) Titulo(kVenda + QStringLiteral("-F0%1").arg(n), "MERCADINHO", n);
  Rede("update cliente set cgc='',cpf='.   .   -'");
  Proceda->ListaConfigRede = {"notafiscalcomfantasia"};
  TNotaFiscalVenda* j = Abrir("000124");
  Pressionar(j, j->ImprimirFiscal);
  EXPECT_EQ(ImpNF("concat_ws('|',fatura1,valorfatura1,fatura6,valorfatura6)"),
               QStringLiteral("000124-F01|50.0000|000124-F06|6.0000"));
  EXPECT_EQ(ImpNF("cliente"), QStringLiteral("MERCADO CENTRAL LTDA (MERCADINHO)"));
  EXPECT_EQ(ImpNF("cpfcgc"), QStringLiteral("RG1"));
  // All seven titles take the number; the seventh has no slot to print in.
  EXPECT_EQ(ValorRede("select count(*) from recpag where nf='000124'"), QStringLiteral("7"));
}

TEST_F(NotaFiscalVendaTeste, OcorrenciasDeCadaTituloTomamSeuSufixo) {
  Titulo(kVenda + "-F02", "MERCADINHO", 95);
  Rede("insert into ocorreu (documento,ocorrencia) values ('" + kVenda + "-F01','LIGOU'),('" + kVenda +
       "-F02','LIGOU'),('" + kVenda + "-F02','VOLTOU')");
  Proceda->ListaConfigRede = {"movnotafiscalalterafinanceiro"};
  TNotaFiscalVenda* j = Abrir("000124");
  Pressionar(j, j->ImprimirFiscal);
  EXPECT_EQ(ValorRede("select group_concat(documento order by recno) from ocorreu"),
               QStringLiteral("000124-F01,000124-F02,000124-F02"));
  // The titles keep their documents in the products invoice.
  EXPECT_EQ(ValorRede("select group_concat(concat(documento,'=',nf) order by recno) from recpag"),
               kVenda + "-F01=000124," + kVenda + "-F02=000124");
}

TEST_F(NotaFiscalVendaTeste, ImpressaoNaoCresceComTitulosNemLinhas) {
  // One title and one line, then six of each and forty lines: the print
  // sends the same statements. The six instalment slots are read in one
  // statement and their cards' fees in one more, the titles numbered in
  // one and their occurrence rows renamed in one, the lines read once for
  // the page estimate and the print.
  Proceda->ListaConfigRede = {"movnotafiscalalterafinanceiro"};
  const struct {
    int titulos, linhas;
  } casos[] = {{1, 1}, {6, 40}};
  qsizetype primeiro = -1;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.titulos);
    Rede("delete from recpag");
    Rede("delete from ocorreu");
    Rede("delete from nfimp");
    Rede("update venda set nf='',natureza=''");
    Rede("update contador set NumNotaFiscal=123");
    Proceda->Tmp.Executar(QStringLiteral("delete from detalhe"));
    QStringList titulos, ocorrencias, faturas;
    for (int n = 1; n <= c.titulos; ++n) {
      // The odd ones by card: 19n grossed up by its 5% is 20n.
      const QString documento = kVenda + QStringLiteral("-F0%1").arg(n);
      Titulo(documento, "MERCADINHO", 19 * n, n % 2 ? "CARTAO" : "");
      Rede("insert into ocorreu (documento,ocorrencia) values ('" + documento + "','LIGOU')");
      titulos << documento + "=000124";
      ocorrencias << QStringLiteral("000124-F0%1").arg(n);
      faturas << QStringLiteral("000124-F0%1|%2.0000").arg(n).arg(n % 2 ? 20 * n : 19 * n);
    }
    for (int i = 1; i <= c.linhas; ++i)
      Proceda->Tmp.Executar(QStringLiteral("insert into detalhe (codigo,detalhada,unidade,qtde,precovenda,total) "
                                           "values ('P%1','ITEM %1','UN',1,1,1)")
                                .arg(i));
    ImpressoraDesenho().SaidaPdf(Pasta() + "/nota.pdf");
    TNotaFiscalVenda* j = Abrir("000124");
    QStringList enviados;
    SondaDoBanco() = SondaBanco{};
    SondaDoBanco().AoEnviar = [&enviados](const TConexao&, const QByteArray& sql) {
      enviados << QString::fromUtf8(sql);
    };
    Pressionar(j, j->ImprimirFiscal);
    SondaDoBanco() = SondaBanco{};
    EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
    EXPECT_EQ(ValorRede("select group_concat(concat(documento,'=',nf) order by recno) from recpag"),
              titulos.join(','));
    EXPECT_EQ(ValorRede("select group_concat(documento order by recno) from ocorreu"), ocorrencias.join(','));
    QStringList impressas;
    for (int n = 1; n <= c.titulos; ++n)
      impressas << ImpNF(QStringLiteral("concat_ws('|',fatura%1,valorfatura%1)").arg(n).toLatin1().constData());
    EXPECT_EQ(impressas, faturas);
    EXPECT_EQ(Estado(), QStringLiteral("124|000124|") + QStringList(c.titulos, QStringLiteral("000124")).join(',') +
                            QStringLiteral("|1"));
    // 22: the checks (the same number elsewhere, the reprint mark, the
    // counter, the customer: 4), the layout, the titles (2); the one write
    // (7: its bounds, the counter, the document's number and nature, the
    // titles, their occurrences, the reprint mark); the station's last
    // values, the lines, the slots and their fees (4); the invoice row
    // (4: its bounds, emptied, written) and read back as the print reads
    // it. 32 and 44 when each slot and fee was read on its own, each title
    // written in two statements and the lines read twice.
    EXPECT_LE(enviados.size(), 22) << enviados.join('\n').toStdString();
    if (primeiro < 0)
      primeiro = enviados.size();
    else
      EXPECT_EQ(enviados.size(), primeiro) << enviados.join('\n').toStdString();
    delete j;
  }
}

TEST_F(NotaFiscalVendaTeste, OficinaComCnpjErradoParaAntesDeGravar) {
  Rede("insert into os (numero,empresa,tipo,cliente,total,nf) values ('OS-00000009/26','E1','0','MERCADINHO',95,'')");
  Proceda->Tmp.Executar(
      QStringLiteral("insert into servico (codigo,descricao,precovenda,qtde,total,iss) values ('S1','REVISAO',100,1,100,1)"));
  Rede("update cliente set cgc='11.222.333/0001-82'");
  const QString antes = Estado();
  TNotaFiscalVenda* j = Abrir("000124", "OS-00000009/26", "Oficina Produto Servico");
  Pressionar(j, j->ImprimirFiscal);
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA, CNPJ incorreto. Verifique !!!")));
  EXPECT_EQ(Estado(), antes);
  EXPECT_EQ(ValorRede("select ifnull(nf,'') from os"), QString());
  EXPECT_TRUE(j->FormProdutos.isNull());
  EXPECT_TRUE(j->FormServicos.isNull());

  // With a right CNPJ: the products-and-services form, the titles renamed.
  Rede("update cliente set cgc='11.222.333/0001-81'");
  Titulo("OS-00000009/26-F01", "MERCADINHO", 30);
  Titulo("OS-00000009/26-F02", "MERCADINHO", 30);
  Proceda->ListaConfigRede = {"movnotafiscalalterafinanceiro"};
  Pressionar(j, j->ImprimirFiscal);
  EXPECT_TRUE(j->FormProdutos.isNull());
  EXPECT_FALSE(j->FormServicos.isNull());
  EXPECT_EQ(ValorRede("select group_concat(documento order by recno) from recpag where cliente='MERCADINHO' and "
                         "valorprevisto=30"),
               QStringLiteral("000124-F01,000124-F02"));
  EXPECT_EQ(ImpNF("concat_ws('|',cpfcgc,fatura2)"), QStringLiteral("11.222.333/0001-81|000124-F02"));
}

TEST_F(NotaFiscalVendaTeste, FalhaNaGravacaoNaoDeixaRastro) {
  TGenericoDb().CriaSincronia();
  Proceda->ReplicacaoLigada = true;
  const QString antes = Estado();
  // The titles' update fails after the counter and the document were written.
  Rede("create trigger barra before update on recpag for each row signal sqlstate '45000' set message_text='falha'");
  TNotaFiscalVenda* j = Abrir("000124");
  Pressionar(j, j->ImprimirFiscal);
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("não foi possível gravar a Nota Fiscal")));
  EXPECT_EQ(Estado(), antes);
  EXPECT_EQ(Proceda->ValorSql("select count(*) from sincronia", &Proceda->VarnelLocal), QStringLiteral("0"));
  EXPECT_EQ(ImpNF("count(*)"), QStringLiteral("0"));
  EXPECT_TRUE(j->FormProdutos.isNull());
}

TEST_F(NotaFiscalVendaTeste, NomesComApostrofoSaoGravadosEImpressos) {
  Rede("insert into cliente (nome,fantasia,cgc) values ('ANA D''AVILA','D''Avila','11.222.333/0001-81')");
  Venda("VN-00000005/26", "1", "D''Avila");
  Titulo("VN-00000005/26-F01", "D''Avila", 10);
  TNotaFiscalVenda* j = Abrir("000124", "VN-00000005/26");
  Pressionar(j, j->ImprimirFiscal);
  EXPECT_EQ(ValorRede("select nf from venda where numero='VN-00000005/26'"), QStringLiteral("000124"));
  EXPECT_EQ(ImpNF("concat_ws('|',cliente,fatura1)"), QStringLiteral("ANA D'AVILA|000124-F01"));
}

TEST_F(NotaFiscalVendaTeste, PeloLivroONumeroVaiAoProprioTitulo) {
  // The ledger hands over the title's record number as document number:
  // that title takes the invoice number, not every title whose document
  // begins with those digits; the reprint mark is the invoice number.
  // The record numbers are the server's (a cluster steps them by its size).
  const QString recno = ValorRede("select recno from recpag where documento='" + kVenda + "-F01'");
  Titulo(recno + "ABC-F01", "MERCADINHO", 10);
  const QString outro = ValorRede("select recno from recpag where documento='" + recno + "ABC-F01'");
  Proceda->NomeCliente.Text = "MERCADINHO";
  TNotaFiscalVenda* j = Abrir("000124", recno, "Control", QString());
  Pressionar(j, j->ImprimirFiscal);
  EXPECT_EQ(ValorRede("select group_concat(concat(recno,'=',ifnull(nf,'-')) order by recno) from recpag"),
            recno + "=000124," + outro + "=-");
  EXPECT_EQ(ValorRede("select numero from nfimp"), QStringLiteral("000124"));
  EXPECT_EQ(ImpNF("concat_ws('|',cliente,ifnull(fatura1,'-'))"), QStringLiteral("MERCADO CENTRAL LTDA|-"));
  EXPECT_EQ(Estado(), QStringLiteral("124||000124,|1"));
}

TEST_F(NotaFiscalVendaTeste, CombustivelComIcmsInvertido) {
  // A fuel invoice keeps the workstation's last values and prints the item's
  // ICMS column in the money mask; ticked, the column shows the
  // substitution rate the caller put in the unit price.
  Proceda->Tmp.Executar(QStringLiteral("insert into detalhe (codigo,detalhada,unidade,qtde,precovenda,total,icms,"
                                       "precounitario) values ('G1','GASOLINA COMUM','LT',10,5.5,55,25,3.5)"));
  Proceda->VarnelLocal.Executar(QStringLiteral("delete from dadosnf"));
  Proceda->VarnelLocal.Executar(QStringLiteral("insert into dadosnf (cfop,valortotal) values ('1652',777)"));
  TNotaFiscalVenda* j = Abrir("000124", kVenda, "LumeVenda", "LumeNegro");
  EXPECT_EQ(j->EdCFOP->text(), QStringLiteral("1652"));
  EXPECT_EQ(j->Campos.value("valortotal")->text(), QStringLiteral("777,00"));
  j->CkInverta->setChecked(true);
  Pressionar(j, j->ImprimirFiscal);
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), Pasta() + "/nota.pdf", QStringLiteral("-")});
  ASSERT_TRUE(p.waitForFinished(30000));
  const QString texto = QString::fromUtf8(p.readAllStandardOutput());
  EXPECT_TRUE(texto.contains(QStringLiteral("GASOLINA COMUM"))) << texto.toStdString();
  EXPECT_TRUE(texto.contains(QStringLiteral("3,50")));
  EXPECT_FALSE(texto.contains(QStringLiteral(" 25 ")));
  EXPECT_TRUE(j->CkSaida->isChecked());
}

TEST_F(NotaFiscalVendaTeste, JanelaPorTeclasAtePrevia) {
  Rede("insert into natureza (codigo,descricao) values ('6102','VENDA FORA DO ESTADO')");
  Rede("insert into transpor (nome,placa,uf,cnpj,endereco,municipio,inscricaoestadual) values "
       "('TRANSPORTES RAPIDO','ABC1234','SE','12.345.678/0001-90','RUA B 20','ARACAJU','271234567')");
  Proceda->Tmp.Executar(QStringLiteral("insert into detalhe (codigo,detalhada,unidade,qtde,precovenda,total) values "
                                       "('P1','ARROZ TIPO 1 PACOTE 5 KG','UN',2,47.5,95)"));
  TNotaFiscalVenda* j = Abrir("000124");
  // The whole window fits the smaller screen, and the screen it is on.
  EXPECT_LE(j->frameGeometry().width(), 1024);
  EXPECT_LE(j->frameGeometry().height(), 768);
  const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
  if (tela.width() >= 1024) { EXPECT_TRUE(tela.contains(j->frameGeometry())) << tela.width() << "x" << tela.height(); }
  ASSERT_EQ(QApplication::focusWidget(), j->EdNumero);
  // Enter walks the header: number, issue date, exit date, time, CFOP.
  for (int i = 0; i < 4; ++i) Tecla(j, Qt::Key_Return, QStringLiteral("\r"));
  ASSERT_EQ(QApplication::focusWidget(), j->EdCFOP);
  Tecla(j, Qt::Key_A, QStringLiteral("a"), Qt::ControlModifier);
  Digitar(j, QStringLiteral("6102"));
  Tecla(j, Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_EQ(j->EdNatureza->currentText(), QStringLiteral("VENDA FORA DO ESTADO"));
  // The carrier by name fills its address, plate and numbers.
  j->DbgTransportadora->setFocus();
  j->DbgTransportadora->lineEdit()->selectAll();
  Digitar(j, QStringLiteral("TRANSPORTES RAPIDO"));
  Tecla(j, Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_EQ(j->Campos.value("placa")->text(), QStringLiteral("ABC1234"));
  // The top observations: their panel, a line, Esc back.
  Pressionar(j, j->Obs);
  ASSERT_TRUE(j->PnObservacao->isVisible());
  Digitar(j, QStringLiteral("ENTREGAR PELA MANHA"));
  Tecla(j, Qt::Key_Escape, QString(QChar(0x1b)));
  EXPECT_FALSE(j->PnObservacao->isVisible());
  EXPECT_TRUE(j->isVisible());
  // Enter on the last observation goes back to the number.
  j->Campos.value("obs6")->setFocus();
  Digitar(j, QStringLiteral("PAGAMENTO A VISTA"));
  Tecla(j, Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_EQ(QApplication::focusWidget(), j->EdNumero);
  // With VARNEL_CAPTURA naming a folder, the window is kept there as a picture.
  const QString captura = qEnvironmentVariable("VARNEL_CAPTURA");
  if (!captura.isEmpty()) j->grab().save(captura + QStringLiteral("/nota-fiscal-dados.png"));

  Pressionar(j, j->PreviewFiscal);
  EXPECT_FALSE(j->isVisible());
  EXPECT_EQ(ImpNF("concat_ws('|',cfop,natureza,transnome,placa,obs1cab,valorprodutos)"),
            QStringLiteral("6102|VENDA FORA DO ESTADO|TRANSPORTES RAPIDO|ABC1234|ENTREGAR PELA MANHA|95.0000"));
  EXPECT_EQ(Proceda->ValorSql("select concat_ws('|',cfop,transnome,obs6) from dadosnf", &Proceda->VarnelLocal),
            QStringLiteral("6102|TRANSPORTES RAPIDO|PAGAMENTO A VISTA"));
  // The preview shows the invoice; closing it closes the window.
  ASSERT_TRUE(PreImprimeNovo);
  QPointer<TNotaFiscalVenda> janela(j);
  PreImprimeNovo->close();
  delete PreImprimeNovo.data();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(janela.isNull());
}

}  // namespace
