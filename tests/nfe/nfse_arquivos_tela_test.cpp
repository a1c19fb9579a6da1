// The NFS-e form in its text-file modes: Manaus' "NotaServico.txt" and
// Simões Filho's "envio_" file, of one document and of a period, driven
// through the form.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "nfe/telas/nfse_servico_eletronica.h"
#include "platform/banco.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "support/teclas_teste.h"
#include "support/teste.h"
#include "nfe/nfse_teste.h"

namespace {

// Drives the NFS-e form until it writes its text files, then checks those files by column position
// and the `os` rows by query. A test first inserts the issuer with Emitente, or with its own
// `empresa` row, then adds orders with Ordem, and opens the form with Abrir, which needs those
// rows to be there. Linhas and ArquivosEnvio read back what landed in the "txt" folder under
// Pasta(). The two layouts differ in their effect on the database: Manaus leaves the orders
// unmarked, while Simões Filho sets `tiponota` to E after a successful save.
class NfseArquivosTelaTeste : public NfseTesteBase {
protected:
  void SetUp() override {
    NfseTesteBase::SetUp();
    Proceda->EmpresaPadrao.Text = QStringLiteral("LOJA");
    // The fantasy name JOAO links the rows: Ordem stores it as the order's customer and Abrir
    // passes it to the form. The accented name lets a test see how the file writes it.
    Rede("insert into cliente (nome,fantasia,cgc,endereco,numero,bairro,cep,cidade,uf,fonecomercial,"
         "InscricaoMunicipal,email,logradouro,referencia) values ('João Serviços','JOAO','','RUA B','20','CENTRO',"
         "'43700-000','SIMOES FILHO','BA','7133334444','112233','joao@exemplo.com.br','R','PRACA')");
    Rede("insert into estoque (empresa,codigo,descricao,codigoservico) values ('LOJA','SRV1','REVISAO','1.07')");
  }
  // The state stays BA whatever the city, so the Manaus test gets its mode with a state that is
  // not the city's own.
  void Emitente(const char* cidade, const char* codigo) {
    Proceda->VarnelRede.Executar(
        QStringLiteral("insert into configgeral (CNPJEmpresa,InscricaoMunicipal,RazaoSocial,fantasiaempresa,"
                       "CidadeEmpresa,SiglaEstado,Endereco,Numero,Bairro,Cep,telefone,codigocnae) values "
                       "('11.222.333/0001-81','4455','OFICINA LTDA','OFICINA','%1','BA','RUA A','1','CENTRO',"
                       "'43700000','7133330000','4520001')")
            .arg(QLatin1String(cidade)));
    Proceda->VarnelRede.Executar(QStringLiteral("insert into cidade (cidade,cidadecodigo) values ('%1','%2')")
                                     .arg(QLatin1String(cidade), QLatin1String(codigo)));
  }
  // Writes a header and a single item with the same total, at 5 percent ISS. The default date lies
  // inside the period from 01/12/2026 to 13/12/2026 used by the Manaus test.
  void Ordem(const char* numero, double total, const char* data = "2026-12-05") {
    Proceda->VarnelRede.Executar(
        QStringLiteral("insert into os (numero,empresa,cliente,total,tipo,data,observacao) values "
                       "('%1','LOJA','JOAO',%2,0,'%3','Trocar óleo')")
            .arg(QLatin1String(numero))
            .arg(total)
            .arg(QLatin1String(data)));
    Proceda->VarnelRede.Executar(
        QStringLiteral("insert into osdet (numero,empresa,codigo,descricao,qtde,total,iss,unidade,detalhada,"
                       "vldesconto) values ('%1','LOJA','SRV1','REVISAO',1,%2,5,'UN','Revisão',0)")
            .arg(QLatin1String(numero))
            .arg(total));
  }
  TNFServicoEletronica* Abrir(const char* numero) {
    auto* t = new TNFServicoEletronica;
    EXPECT_TRUE(t->MostrarNotaFiscal({}, QStringLiteral("LOJA"), QLatin1String(numero), {}, QStringLiteral("JOAO"), 0, 0,
                                     0, 0, 0, 0, QStringLiteral("ESTOQUE"), QStringLiteral("codigo")));
    return Mostrar(t);
  }
  // Latin-1 gives one character per byte, so the positions tested are the file's byte columns. The
  // final line break leaves an empty last piece, which is dropped: "a\r\nb\r\n" gives two lines. A
  // file that can't be opened gives an empty list, and the size checks then fail.
  QStringList Linhas(const QString& arquivo) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList l = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
    return l;
  }
  // Returns bare file names, so callers put the folder in front. A missing folder gives an empty
  // list.
  QStringList ArquivosEnvio() const {
    return QDir(Pasta() + QStringLiteral("/txt")).entryList({QStringLiteral("envio_*.txt")}, QDir::Files);
  }
};

TEST_F(NfseArquivosTelaTeste, ManausUmDocumentoEPeriodo) {
  Emitente("MANAUS", "1302603");
  Ordem("OS-00000001/26", 1500);
  Ordem("OS-00000002/26", 200);
  Ordem("OS-00000003/26", 300);
  // The period offered is the server's month up to the server's day, this
  // machine's clock aside (at a month's or a year's last day too).
  for (const auto& [hoje, inicio] : {std::pair{"31/12/2026", "01/12/2026"}, std::pair{"01/01/2027", "01/01/2027"},
                                     std::pair{"29/02/2028", "01/02/2028"}, std::pair{"30/04/2027", "01/04/2027"}}) {
    // The date is set before Abrir because the form fills in its period while opening.
    Proceda->DataDisplay.Text = QLatin1String(hoje);
    TNFServicoEletronica* outra = Abrir("OS-00000001/26");
    EXPECT_EQ(outra->DataInicio->text(), inicio) << hoje;
    EXPECT_EQ(outra->DataFim->text(), hoje);
    delete outra;
  }
  Proceda->DataDisplay.Text = QStringLiteral("13/12/2026");
  TNFServicoEletronica* t = Abrir("OS-00000001/26");
  EXPECT_EQ(t->Modo(), TModoNfse::Manaus);
  EXPECT_LE(t->minimumSizeHint().width(), 1024);
  if (const QString captura = qEnvironmentVariable("VARNEL_CAPTURA"); !captura.isEmpty()) {
    t->Page->setCurrentWidget(t->TabConfiguracao);
    t->grab().save(captura + QStringLiteral("/nfse-arquivo.png"));
    // Goes back to the recipient tab, so the test continues from the same tab whether or not a
    // picture was taken.
    t->Page->setCurrentWidget(t->TabDestinatario);
  }
  EXPECT_FALSE(t->btnConsultar->isVisibleTo(t));
  EXPECT_EQ(t->DataInicio->text(), "01/12/2026");
  EXPECT_EQ(t->DataFim->text(), "13/12/2026");
  // One document, "C - Cancelado" chosen: its letter is written.
  t->CkManausC->setChecked(true);
  t->GerarGenerico->click();
  const QString arquivo = Pasta() + QStringLiteral("/txt/NotaServico.txt");
  QStringList l = Linhas(arquivo);
  // One document gives three lines: an opening record, the document and a closing record.
  ASSERT_EQ(l.size(), 3) << Roteiro.Textos().toStdString();
  EXPECT_EQ(l[1].mid(30, 1), "C");
  // The amount is in cents, padded to 15 digits: 1500.00 becomes 150000. The rate below has two
  // implied decimals, so 5 percent reads 00500.
  EXPECT_EQ(l[1].mid(31, 15), "000000000150000");
  EXPECT_EQ(l[1].mid(69, 5), "00500");
  EXPECT_EQ(l[1].mid(75, 15), "1" + QString(14, '0'));
  EXPECT_TRUE(l[1].endsWith(" - REVISAO"));
  EXPECT_FALSE(t->EdtNumeroRPS->text().isEmpty());
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Arquivo [NotaServico.txt] na Pasta "));
  // The period, by keys: the check box, then "Gerar P/ Período".
  t->CheckPeriodo->setFocus();
  TeclaTeste(t->CheckPeriodo, Qt::Key_Space, QStringLiteral(" "));
  EXPECT_EQ(t->GerarGenerico->text(), "Gerar P/ Período");
  t->GerarGenerico->setFocus();
  TeclaTeste(t->GerarGenerico, Qt::Key_Space, QStringLiteral(" "));
  l = Linhas(arquivo);
  // Three documents plus the opening and closing records. The first order is included again
  // although it was generated alone before, since this mode keeps no issued mark.
  ASSERT_EQ(l.size(), 5);
  // The opening record carries the issuer's municipal registration, 4455 padded with zeros,
  // followed directly by the period's first day as year, month and day.
  EXPECT_TRUE(l[0].startsWith("1002000000000004455" "20261201"));
  // The closing record holds the document count, 3, and then the sum in cents: 1500 + 200 + 300 =
  // 2000.00, or 200000.
  EXPECT_EQ(l[4].left(8), "90000003");
  EXPECT_EQ(l[4].mid(8, 15), "000000000200000");
  // Nothing marks the documents as issued.
  EXPECT_EQ(Valor("select count(*) from os where tiponota='E'", Nome()), "0");
}

TEST_F(NfseArquivosTelaTeste, SimoesFilhoMarcaSoDepoisDeGravar) {
  Emitente("SIMOES FILHO", "2930709");
  Ordem("OS-00000123/26", 1500);
  Ordem("OS-00000124/26", 80);
  // Both orders start without an issued mark, so the counts of E below come from this test's own
  // runs.
  Rede("update os set tiponota=null");
  // A save that fails (the "txt" folder is a file) marks nothing.
  QDir(Pasta() + QStringLiteral("/txt")).removeRecursively();
  // A plain file named "txt" stands where the folder has to be, so the output file can't be
  // created. Removing it further down lets the same window try again.
  EscreverArquivo(QStringLiteral("txt"), "");
  TNFServicoEletronica* t = Abrir("OS-00000123/26");
  EXPECT_EQ(t->Modo(), TModoNfse::SimoesFilho);
  t->GerarGenerico->click();
  EXPECT_TRUE(Roteiro.Mostrou("nenhuma ordem de serviço foi marcada como emitida")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Valor("select count(*) from os where tiponota='E'", Nome()), "0");
  QFile::remove(Pasta() + QStringLiteral("/txt"));
  // One document: 399 characters a line, 104 after record 5.
  t->GerarGenerico->click();
  ASSERT_EQ(ArquivosEnvio().size(), 1) << Roteiro.Textos().toStdString();
  const QStringList l = Linhas(Pasta() + "/txt/" + ArquivosEnvio().first());
  ASSERT_EQ(l.size(), 6);
  for (int i = 0; i < l.size(); ++i) {
    EXPECT_EQ(l[i].size(), i == 5 ? 104 : 399) << i;
    // The last eight characters of a line are its sequence number, starting at 1.
    EXPECT_EQ(l[i].right(8).toInt(), i + 1);
  }
  // The order number goes without its prefix and its year: OS-00000123/26 becomes 123, padded with
  // zeros to 20 digits.
  EXPECT_EQ(l[1].mid(1, 20), QString(17, '0') + "123");
  // Text is written in capitals without accents and padded with spaces: the 13 characters of JOAO
  // SERVICOS plus 37 spaces fill the 50 columns.
  EXPECT_EQ(l[2].mid(36, 50), "JOAO SERVICOS" + QString(37, ' '));
  EXPECT_EQ(l[3].mid(21, 11), "TROCAR OLEO");
  EXPECT_EQ(Valor("select tiponota from os where numero='OS-00000123/26'", Nome()), "E");
  EXPECT_EQ(Valor("select count(*) from os where tiponota='E'", Nome()), "1");
  // The period takes the one not issued; a second run finds none and writes no file.
  t->CheckPeriodo->setChecked(true);
  t->GerarGenerico->click();
  // The first file is still there, so the period run wrote under a different name. It took order
  // 124 alone, because 123 already carried the mark.
  ASSERT_EQ(ArquivosEnvio().size(), 2) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Valor("select count(*) from os where tiponota='E'", Nome()), "2");
  // Forgets the earlier messages, so the one checked next must come from this last run.
  Roteiro.Limpar();
  t->GerarGenerico->click();
  EXPECT_TRUE(Roteiro.Mostrou("nenhum arquivo foi gerado"));
  EXPECT_EQ(ArquivosEnvio().size(), 2);
}

TEST_F(NfseArquivosTelaTeste, VariasEmpresasESemCodigoDeServico) {
  // Several companies: the issuer from its `empresa` row, the box on it.
  TGenericoDb().CriaEmpresa();
  // Set before Abrir, since the form settles where the issuer comes from while opening.
  Proceda->MultiEmpresa.Text = QStringLiteral("S");
  // The second company has nothing but its name; it is there to give the company box a second
  // entry.
  Rede("insert into empresa (descricao,cnpj,fantasia,InscricaoEstadual,InscricaoMunicipal,RazaoSocial,Cidade,"
       "SiglaEstado,Endereco,numero,bairro,cep,telefone,codigocnae) values ('LOJA','11.222.333/0001-81','OFICINA',"
       "'99.999.999-0','4455','OFICINA LTDA','MANAUS','AM','RUA A','1','CENTRO','69000000','(92) 3333-0000','4520001'),"
       "('OUTRA','','','','','','','','','','','','','')");
  Rede("insert into cidade (cidade,cidadecodigo) values ('MANAUS','1302603')");
  Ordem("OS-00000001/26", 1500);
  // Blanks the code on the product and leaves the order complete, so the refusal can be traced to
  // that one field.
  Rede("update estoque set codigoservico=''");
  TNFServicoEletronica* t = Abrir("OS-00000001/26");
  // The state registration loses its punctuation, 99.999.999-0 becoming 999999990, while the
  // telephone is shown as stored.
  EXPECT_EQ(t->edtEmitIE->text(), "999999990");
  EXPECT_EQ(t->edtEmitFone->text(), "(92) 3333-0000");
  EXPECT_EQ(t->Modo(), TModoNfse::Manaus);
  EXPECT_TRUE(t->CbEmpresaTxt->isVisibleTo(t));
  EXPECT_EQ(t->CbEmpresaTxt->currentText(), "LOJA");
  EXPECT_EQ(t->CbEmpresaTxt->count(), 2);
  // A service without its code writes no file.
  t->GerarGenerico->click();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, o campo código Serviço está em branco no cadastro do serviço!"));
  EXPECT_FALSE(QFile::exists(Pasta() + QStringLiteral("/txt/NotaServico.txt")));
}

}  // namespace
