// The DAV prints on the private server: the medium by the company's state
// and the terminal's model, the dot-matrix text as the raw printer receives
// it (against the golden layout), the A4 and DAV-OS forms' numbers, count,
// totals and payment notes, and the multi-company heading.
#include "support/teste.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "fiscal_printer/identidade_ecf.h"
#include "platform/impressora_sistema.h"
#include "printing/cabecalho_empresa.h"
#include "printing/nota_simples_dav.h"
#include "printing/pre_impressao_relatorio.h"
#include "printing/regras/saida_relatorio.h"
#include "printing/telas/pre_imprime_novo.h"
#include "shared/opcoes.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"
#include "stock/impressao_dav.h"

namespace {

// Runs the DAV printing routines against a small database and catches what they print in two
// places. Dot-matrix output goes to a file that Matricial() reads back, and A4 reports are
// collected in Notas through the RelatorioMostrado hook. SetUp prepares one document with four
// items, its customer and its company; a test changes the model, the state or the payments by SQL,
// prints with Dav() or ImprimirDavOs, and checks the file, the report's fields or the drawn page.
// The hook, the print commands and the fiscal printer's model are shared by the whole program, so
// TearDown puts them back.
class ImpressaoDav : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    // Both print commands are pointed at names in the test's folder where the fixture puts no
    // program, so a print here does not depend on the machine's own printers.
    SistemaImpressao::ProgramaLp() = Pasta() + QStringLiteral("/sem-lp");
    SistemaImpressao::ProgramaLpstat() = Pasta() + QStringLiteral("/sem-lpstat");
    QSettings ini(SistemaImpressao::ArquivoConfiguracao(), QSettings::IniFormat);
    // The printer MATRICIAL is mapped to a file and then chosen as the current device, which is
    // how raw output ends up where Matricial() looks for it.
    ini.setValue(QStringLiteral("impressoras/MATRICIAL"), QStringLiteral("matricial.prn"));
    ini.setValue(QStringLiteral("windows/device"), QStringLiteral("MATRICIAL,ARQUIVO,x"));
    // Writes the settings to disk now; otherwise they could wait until ini goes out of scope at
    // the end of SetUp.
    ini.sync();
    const QString linhas = QStringLiteral(
        " (recno int auto_increment primary key, empresa varchar(20), numero varchar(20), tipo varchar(1), "
        "codigo varchar(20), codigofornecedor varchar(20), descricao varchar(60), detalhada varchar(60), "
        "unidade varchar(3), qtde double, precovenda double, vldesconto double, desconto double, acrescimo double, "
        "ipi double, lucropresumido varchar(5), total double)");
    // The statements run in list order, so each table precedes its rows and cliente precedes its
    // copy clipot. The amounts agree with each other: 2 x (10.50 - 0.50) = 20.00 and 1.234 x
    // 1234.50 = 1523.37, together the document's 1543.37. The items of type R and E are left out
    // of that total.
    for (const QString& s :
         {QStringLiteral("create table os (recno int auto_increment primary key, empresa varchar(20), numero "
                         "varchar(20), cliente varchar(40), vendedor varchar(30), total double, descontototal double)"),
          QStringLiteral("create table osdet") + linhas,
          QStringLiteral("create table cliente (recno int auto_increment primary key, fantasia varchar(40), "
                         "endereco varchar(60), bairro varchar(30), cidade varchar(30), estado varchar(20), numero "
                         "varchar(10), cep varchar(10), foneresidencial varchar(20), fonecomercial varchar(20), cpf "
                         "varchar(14), cgc varchar(20), inscricaoestadual varchar(20))"),
          QStringLiteral("create table clipot like cliente"),
          QStringLiteral("create table empresa (recno int auto_increment primary key, descricao varchar(20), "
                         "siglaestado varchar(2), cnpj varchar(20), razaosocial varchar(60), endereco varchar(60), "
                         "bairro varchar(30), numero varchar(10), telefone varchar(20), cep varchar(10), "
                         "inscricaoestadual varchar(20), fantasia varchar(40), logomarca blob, empresanomecompleto "
                         "varchar(60), vendamensagem varchar(60), vendadados varchar(60))"),
          QStringLiteral("create table configgeral (telefone varchar(20))"),
          QStringLiteral("insert into configgeral values ('(11) 4444-0000')"),
          QStringLiteral("create table configgrl (recno int auto_increment primary key, modelodav varchar(30))"),
          QStringLiteral("insert into configgrl (modelodav) values ('')"),
          QStringLiteral("create table recpag (recno int auto_increment primary key, nf varchar(10), documento "
                         "varchar(30), datavencimento date, datapagamento date, formapagamento varchar(30), "
                         "numerodocumento varchar(20), valorreal double, valorprevisto double, valororiginal double)"),
          QStringLiteral("insert into empresa (descricao,siglaestado,cnpj,razaosocial,endereco,bairro,numero,telefone,"
                         "cep) values ('LOJA','SP','11.222.333/0001-81','ACAI COMERCIO LTDA','RUA DAS FLORES','CENTRO',"
                         "'10','(11) 5555-0000','01001-000')"),
          QStringLiteral("insert into os (empresa,numero,cliente,vendedor,total,descontototal) values "
                         "('LOJA','DAV0000000012','JOSÉ DA SILVA','ANA',1543.37,10)"),
          QStringLiteral("insert into osdet (empresa,numero,tipo,codigo,descricao,unidade,qtde,precovenda,vldesconto,"
                         "total) values ('LOJA','DAV0000000012','1','123','CAFÉ TORRADO 500G','UN',2,10.5,0.5,20),"
                         "('LOJA','DAV0000000012','R','999','CANCELADO','UN',9,1,0,9),"
                         "('LOJA','DAV0000000012','E','888','DEVOLVIDO','UN',1,1,0,1),"
                         "('LOJA','DAV0000000012','1','45','BISCOITO RECHEADO SABOR CHOCOLATE E BAUNILHA','KG',1.234,"
                         "1234.5,0,1523.37)"),
          QStringLiteral("insert into cliente (fantasia,endereco,bairro,numero,cep,foneresidencial,fonecomercial,cpf) "
                         "values ('JOSÉ DA SILVA','AV BRASIL','JARDIM','5','13010-000','1111','2222','123.456.789-09')")})
      Sql(s, Nome());
    Proceda->MultiEmpresa.Text = QStringLiteral("N");
    Proceda->EmpresaPadrao.Text = QStringLiteral("LOJA");
    Proceda->DataDisplay.Text = QStringLiteral("15/03/2024");
    Proceda->HoraDisplay.Text = QStringLiteral("10:30");
    Proceda->NomeEmpresa.Text = QStringLiteral("ACAI COMERCIO LTDA");
    Proceda->CnpjEmpresa.Text = QStringLiteral("11.222.333/0001-81");
    // The company's name has accents here and none in Proceda or in the empresa table, so a
    // printed name tells which of them it came from.
    Variaveis->EmpresaFantasia = QStringLiteral("LOJA AÇAÍ");
    Variaveis->EmpresaTelefone = QStringLiteral("(11) 5555-0000");
    Variaveis->EmpresaRazaoSocial = QStringLiteral("AÇAÍ COMÉRCIO LTDA");
    Variaveis->EmpresaCnpj = QStringLiteral("11.222.333/0001-81");
    Variaveis->EmpresaInscricaoEstadual = QStringLiteral("123.456.789.110");
    Variaveis->EmpresaEndereco = QStringLiteral("RUA DAS FLORES");
    Variaveis->EmpresaBairro = QStringLiteral("CENTRO");
    Variaveis->EmpresaNumero = QStringLiteral("10");
    Variaveis->EmpresaCep = QStringLiteral("01001-000");
    IdentidadeEcf().ImpressoraFiscal.clear();
    // Other kinds of report fail the cast and are ignored; a DAV-OS report passes, being a kind of
    // TNotaSimplesDav. Notas borrows the pointers and the fixture does not delete them through it.
    RelatorioMostrado() = [this](TRelatorio& r) {
      if (auto* n = qobject_cast<TNotaSimplesDav*>(&r)) Notas << n;
    };
  }
  void TearDown() override {
    // The hook holds this fixture's address, so it has to go before the fixture does.
    RelatorioMostrado() = nullptr;
    IdentidadeEcf().ImpressoraFiscal.clear();
    // Deleting null does nothing, so a test that opened no preview gets through here as well.
    delete PreImprimeNovo.data();
    SistemaImpressao::ProgramaLp() = QStringLiteral("lp");
    SistemaImpressao::ProgramaLpstat() = QStringLiteral("lpstat");
    TesteComBanco::TearDown();
  }
  QByteArray Matricial() {
    // An empty result means either that no file was created or that nothing was written to it; the
    // tests read both as "nothing printed".
    QFile f(QDir(SistemaImpressao::Pasta()).filePath("matricial.prn"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  void Dav(const QString& modo = QStringLiteral("V"), const QString& pagamentos = QString()) {
    // One condition serves the header and the items, because osdet carries the number of its
    // document.
    const QString chave = QStringLiteral(" where numero='DAV0000000012'");
    ImprimirDav("select * from os" + chave, "select * from osdet" + chave, modo, pagamentos, QString(), nullptr);
  }
  // In the order shown, so last() is the report of the latest print.
  QList<TNotaSimplesDav*> Notas;
};

TEST_F(ImpressaoDav, MatricialIgualAoLayoutNaImpressoraRaw) {
  Sql("update configgrl set modelodav='Carta - matricial'", Nome());
  Dav();
  // The expected layout is found beside this source file and not in the working directory, so the
  // source tree must be present where the test runs.
  QFile f(QFileInfo(QStringLiteral(__FILE__)).dir().filePath("dados/dav_matricial.txt"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The raw job: an empty line, the layout's lines, an empty line, each
  // ending in LF CR.
  QByteArray esperado = "\r\n" + f.readAll() + "\r\n";
  // Swapped after the two empty lines are added, so they are turned round too: "A" CR LF becomes
  // "A" LF CR. The stored layout must keep its CR LF endings, since a bare LF would be left as it
  // is and the comparison would fail.
  esperado.replace("\r\n", "\n\r");
  EXPECT_EQ(Matricial(), esperado) << Roteiro.Textos().toStdString();
  // The dot-matrix model replaces the A4 form; it does not print in addition to it.
  EXPECT_TRUE(Notas.isEmpty());
}

TEST_F(ImpressaoDav, MeioNumerosETotaisDoA4) {
  // Another model prints nothing; Santa Catarina without a fiscal printer
  // prints on A4.
  Sql("update configgrl set modelodav='Bobina'", Nome());
  Dav();
  EXPECT_TRUE(Notas.isEmpty());
  EXPECT_TRUE(Matricial().isEmpty());
  Sql("update configgrl set modelodav=''", Nome());
  Sql("update empresa set siglaestado='SC'", Nome());
  // One instalment is open and has an invoice number, the other is paid and has none, so both
  // forms of the payment note are produced.
  Sql("insert into recpag (nf,documento,datavencimento,datapagamento,formapagamento,numerodocumento,valorreal,"
      "valorprevisto) values ('000123','DAV0000000012-F01','2024-04-10',null,'Boleto','77',0,150),"
      "('','DAV0000000012-F02','2024-03-15','2024-03-15','Dinheiro','',50,50)",
      Nome());
  // The order is fixed because the notes are compared line by line further down.
  Dav("V", "select * from recpag order by recno");
  // Exactly one report, which also confirms that the earlier print with the other model added
  // none.
  ASSERT_EQ(Notas.size(), 1);
  const TNotaSimplesDav& n = *Notas.last();
  EXPECT_EQ(n.QrNumero, "DAV0000000012");
  // 2 + 1.234 + 1 for the returned item; the 9 cancelled units would have made it 13,234.
  EXPECT_EQ(n.QtdeItens, "4,234");  // only the cancelled item left out
  EXPECT_EQ(n.Liquido, "1.543,37");
  EXPECT_EQ(n.Desconto, "10,00");
  // The sum before discount: 1543.37 + 10.00.
  EXPECT_EQ(n.Soma, "1.553,37");
  // The phone comes from configgeral. The company's own row and Variaveis hold 5555-0000, so a
  // wrong source would show.
  EXPECT_EQ(n.QrNomeEmitente, "ACAI COMERCIO LTDA (11) 4444-0000");
  // The space at the end belongs to the expected text; this customer has a cpf and no cgc.
  EXPECT_EQ(n.QrDestinatarioCnpj, "123.456.789-09 ");
  // With an invoice number the note shows it with the document's ending, 000123-F01; without one
  // it shows the whole document number. The paid line also carries the payment date and the amount
  // paid.
  EXPECT_EQ(n.QrMemo1.split('\n'),
            (QStringList{"Pag a Vencer  :000123-F01  Venc:10/04/2024  R$:150,00  Boleto  Doc.:77",
                         "Pag Efetivado :DAV0000000012-F02  Venc:15/03/2024  R$:50,00  Pago:15/03/2024  R$:50,00  "
                         "Dinheiro  Num Doc.:"}));
  // With a fiscal printer model a company of SC goes to the fiscal printer
  // (none running here: nothing printed on paper).
  IdentidadeEcf().ImpressoraFiscal = QStringLiteral("Daruma FS600");
  Dav();
  // Still the one report from the SC print above.
  EXPECT_EQ(Notas.size(), 1);
}

TEST_F(ImpressaoDav, RodapeNaBaseDaPaginaComDavRodapeFinal) {
  // With the option the footer sits on the page's bottom (A4 1123 high,
  // bottom margin 38, the last line 23 above the band's end); without it,
  // right after the items. The frame around the last line comes with it.
  for (const bool ligada : {true, false}) {
    // The option is read from the network settings list, which is replaced whole in each round.
    Proceda->ListaConfigRede =
        ChavesLigadas(ligada ? QStringLiteral("{davrodapefinal}[T]") : QStringLiteral("{davrodapefinal}[F]"));
    Dav();
    ASSERT_FALSE(Notas.isEmpty());
    TNotaSimplesDav& n = *Notas.last();
    EXPECT_EQ(n.RodapeNaBase, ligada);
    const TPaginasRelatorio& paginas = n.Paginas();
    ASSERT_EQ(paginas.Quantidade(), 1);
    const TConteudoFolha c = LerConteudo(*paginas.Pagina(1));
    // Starting values no drawn text would leave in place, so the two assertions below fail when
    // either text is missing from the page.
    double vedada = -1, ultimoItem = 0;
    for (const auto& t : c.Textos) {
      if (t.Texto.startsWith(QStringLiteral("É vedada"))) vedada = t.Posicao.y();
      // The last item's total marks where the items end. It differs from the document's 1.543,37,
      // so the two are not confused.
      if (t.Texto == QLatin1String("1.523,37")) ultimoItem = t.Posicao.y();
    }
    ASSERT_GT(vedada, 0);
    ASSERT_GT(ultimoItem, 0);
    // Works back from the last line to the top of the footer: the band is 143 high and the line
    // sits 23 above its end, so 143 - 23 = 120.
    const double topoRodape = vedada - 120;
    // At the page's bottom the footer starts at 1123 - 38 - 143 = 942, with 3 units of tolerance.
    // Otherwise it must start below the last item, less than 50 further down.
    if (ligada)
      EXPECT_NEAR(topoRodape, 1123 - 38 - 143, 3);
    else
      EXPECT_TRUE(topoRodape > ultimoItem && topoRodape < ultimoItem + 50) << topoRodape << " " << ultimoItem;
    // The frame's top edge lies 116 below the footer's top, 4 above the last line's text. The
    // width limit keeps shorter rules from being taken for it.
    const bool moldura = std::any_of(c.Barras.begin(), c.Barras.end(), [&](const QRectF& b) {
      return std::abs(b.top() - (topoRodape + 116)) < 3 && b.width() > 700;
    });
    EXPECT_TRUE(moldura) << ligada;
  }
}

TEST_F(ImpressaoDav, NumeroDoDavOsEClienteNaoAchado) {
  const QString chave = QStringLiteral(" where numero='DAV0000000012'");
  // A bare number gets the DAV-OS prefix and three spaces after it, one that already has the
  // prefix is kept, and an empty one falls back to the document's own number behind the prefix.
  const struct {
    const char *numero, *esperado;
  } casos[] = {{"0000000034", "DAV-OS0000000034   "}, {"DAV-OS0000000034", "DAV-OS0000000034"},
               {"", "DAV-OSDAV0000000012"}};
  for (const auto& c : casos) {
    ImprimirDavOs("select * from os" + chave, "select * from osdet" + chave, "V", QString(), QString(), nullptr,
                  QString::fromLatin1(c.numero), TVeiculoDavOs{"Placa:ABC1234", "", "", "", "", "", "", ""});
    ASSERT_FALSE(Notas.isEmpty());
    auto* os = qobject_cast<TNotaSimplesDavOs*>(Notas.last());
    ASSERT_TRUE(os);
    EXPECT_EQ(os->QrNumero, c.esperado);
    // The second number field keeps the stored document number whatever number was passed in.
    EXPECT_EQ(os->QrNumero1, "DAV0000000012");
    // Found through the customer's name on the document, which matches a row in cliente.
    EXPECT_EQ(os->QrFoneComercial, "2222");
    EXPECT_EQ(os->LbPlaca, "Placa:ABC1234");
  }
  // Each vehicle text is printed with the one caption it came with.
  ImprimirDavOs("select * from os" + chave, "select * from osdet" + chave, "V", QString(), QString(), nullptr, "",
                TVeiculoDavOs{"Placa:  ABC1234", "Marca:  FIAT", "", "", "", "", "", "Defeito:FREIO"});
  {
    auto* os = qobject_cast<TNotaSimplesDavOs*>(Notas.last());
    ASSERT_TRUE(os);
    const TPaginasRelatorio& paginas = os->Paginas();
    ASSERT_GE(paginas.Quantidade(), 1);
    QStringList textos;
    for (const auto& t : LerConteudo(*paginas.Pagina(1)).Textos) textos << t.Texto;
    // Joining with a bar keeps a match from running across two separate texts, so a caption
    // followed by its value in the next text is not mistaken for a doubled one.
    const QString tudo = textos.join(QLatin1Char('|'));
    EXPECT_TRUE(tudo.contains(QStringLiteral("Placa:  ABC1234"))) << tudo.toStdString();
    EXPECT_TRUE(tudo.contains(QStringLiteral("Defeito:FREIO"))) << tudo.toStdString();
    // A form that added its own caption to the text received would print it twice, as in "Placa:
    // Placa:  ABC1234".
    EXPECT_FALSE(tudo.contains(QStringLiteral("Placa: Placa"))) << tudo.toStdString();
    EXPECT_FALSE(tudo.contains(QStringLiteral("Marca: Marca"))) << tudo.toStdString();
    EXPECT_FALSE(tudo.contains(QStringLiteral("Defeito: Defeito"))) << tudo.toStdString();
  }
  // A customer in neither register: document and phones blank.
  Sql("update os set cliente='DESCONHECIDO'", Nome());
  ImprimirDavOs("select * from os" + chave, "select * from osdet" + chave, "V", QString(), QString(), nullptr, "",
                TVeiculoDavOs{});
  auto* os = qobject_cast<TNotaSimplesDavOs*>(Notas.last());
  ASSERT_TRUE(os);
  // Fully empty, without the trailing space a customer who is found gets.
  EXPECT_EQ(os->QrDestinatarioCnpj, "");
  EXPECT_EQ(os->QrFoneComercial, "");
}

TEST_F(ImpressaoDav, CabecalhoDeUmaEmpresaDoGrupo) {
  // With several companies in use the heading is asked for by company name; nothing is printed in
  // this test.
  Proceda->MultiEmpresa.Text = QStringLiteral("S");
  const TCabecalhoImpresso c = CabecalhoEmpresa(QStringLiteral("LOJA"));
  // The unaccented spelling of the company's row, not the accented one in Variaveis.
  EXPECT_EQ(c.Nome, "ACAI COMERCIO LTDA");
  EXPECT_EQ(c.Linha1, "RUA DAS FLORES");
  // District, postcode and phone of the same row, joined into one line.
  EXPECT_EQ(c.Linha2, "CENTRO Cep:01001-000 Tel.:(11) 5555-0000");
  EXPECT_EQ(QString(Variaveis->EmpresaTelefone), "(11) 5555-0000");
}

}  // namespace
