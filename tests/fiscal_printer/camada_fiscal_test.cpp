// The fiscal printer layer on the emulated printer: initialisation per
// model, the printer register, the signed list of executables, the stock
// snapshot, the printer check, the counters by key, the grand-total file,
// the MFD files and the Sintegra file of a month.
#include "support/teste.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include "chaves_teste.h"
#include "emulador_teste.h"
#include "fiscal_printer/apoio_cupom.h"
#include "fiscal_printer/bematech/yanco_imp.h"
#include "fiscal_printer/emulador/bemafi32.h"
#include "fiscal_printer/emulador/ecf_emulada.h"
#include "fiscal_printer/emulador/sign_bema.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "fiscal_printer/registro_ecf.h"
#include "schema/generico_db.h"
#include "shared/integridade_fiscal.h"
#include "shared/proceda.h"
#include "support/texto_teste.h"

namespace {

// The block a file's EAD raises, recovered with the public key (modulus in
// hexadecimal, exponent 65537) by the openssl command with no padding, as a
// validator of the published rule does; and the block that rule expects:
// 0x10, the MD5 of everything before the EAD record, 111 zero bytes.
struct BlocosEad {
  // Both blocks are empty when the file cannot be opened or has no EAD line, and Recuperado alone
  // is empty when an openssl step fails. Two empty blocks compare equal, so a caller has to check
  // that Recuperado has 1 + 16 + 111 = 128 bytes before comparing them.
  QByteArray Recuperado, Esperado;
};
// Works on the file's bytes and a scratch folder, calling the openssl command instead of the
// program's own signature code, so that an error shared by signing and VerificarEAD would still
// show. `modulo` is plain hexadecimal, without the 0x prefix, which is added below.
BlocosEad LerBlocosEad(const QString& arquivo, const QString& modulo) {
  BlocosEad r;
  QFile f(arquivo);
  if (!f.open(QIODevice::ReadOnly)) return r;
  const QByteArray conteudo = f.readAll();
  // The record opens the last line ("EAD" can also occur inside its own hex digits).
  const qsizetype quebra = conteudo.lastIndexOf("\nEAD");
  if (quebra < 0) return r;
  // Steps over the line feed so that it stays in the hashed part: the MD5 covers the CR LF that
  // ends the line before the EAD. Leaving it out would change the digest.
  const qsizetype inicio = quebra + 1;
  r.Esperado = QByteArray(1, char(0x10)) + QCryptographicHash::hash(conteudo.left(inicio), QCryptographicHash::Md5) +
               QByteArray(111, '\0');
  // Holds the key and block files of this call and is deleted with them when the function returns;
  // Recuperado is read into memory before that.
  QTemporaryDir d;
  // Counts a short write as a failure, so that openssl is not run on a truncated key or signature.
  const auto escrever = [&d](const char* nome, const QByteArray& dados) {
    QFile s(d.filePath(QString::fromLatin1(nome)));
    return s.open(QIODevice::WriteOnly) && s.write(dados) == dados.size();
  };
  // Runs one openssl command inside the scratch folder, which is why the file names below are
  // relative. An openssl that is not installed makes waitForFinished return false, and so counts
  // as a failed step.
  const auto openssl = [&d](const QStringList& args) {
    QProcess p;
    p.setWorkingDirectory(d.path());
    p.start(QStringLiteral("openssl"), args);
    return p.waitForFinished() && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
  };
  // The steps depend on each other's output and `||` stops at the first failure: modulus and
  // exponent become a DER key, the DER key becomes PEM, and PEM plus signature give the raw block.
  // The 256 hex digits after "EAD" are 128 bytes, the size of a 1024-bit RSA block. With no
  // padding mode the block comes out whole, padding bytes included, so it can be compared byte by
  // byte.
  if (!escrever("chave.cnf", "asn1=SEQUENCE:chave\n[chave]\nn=INTEGER:0x" + modulo.toLatin1() + "\ne=INTEGER:65537\n") ||
      !escrever("ead.bin", QByteArray::fromHex(conteudo.mid(inicio + 3, 256))) ||
      !openssl({"asn1parse", "-genconf", "chave.cnf", "-out", "chave.der", "-noout"}) ||
      !openssl({"rsa", "-RSAPublicKey_in", "-inform", "DER", "-in", "chave.der", "-pubout", "-out", "chave.pem"}) ||
      !openssl({"pkeyutl", "-verifyrecover", "-pubin", "-inkey", "chave.pem", "-pkeyopt", "rsa_padding_mode:none",
                "-in", "ead.bin", "-out", "bloco.bin"}))
    return r;
  QFile bloco(d.filePath(QStringLiteral("bloco.bin")));
  if (bloco.open(QIODevice::ReadOnly)) r.Recuperado = bloco.readAll();
  return r;
}

// Fixture for the tests that need the database, the emulated printer and the layer together. A
// test calls Preparar first, since `camada` is null until then. The printer identity, the
// configuration and the emulator are process-wide objects, so Preparar resets what an earlier test
// may have left in them.
class CamadaFiscal : public TesteComBanco {
protected:
  // Can be called again within one test, as the loop over the models does: connection and `db` are
  // made on the first call and kept, while identity, configuration, emulator and layer are renewed
  // each time. `paf` switches the special version on, and with it the signed list of executables.
  void Preparar(const QString& modelo, bool paf = true) {
    if (!db) {
      Conectar();
      db = std::make_unique<TGenericoDb>();
    }
    Proceda->VersaoEspecial.Text = paf ? QStringLiteral("PAF") : QString();
    Proceda->EmpresaPadrao.Text = QStringLiteral("LOJA");
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
    db->CriaImpFiscal();
    db->CriaSint60A();
    Sql(QStringLiteral("create table if not exists configgrl (recno int auto_increment primary key, "
                       "IdentificacaoFiscal varchar(20), Tipo_Ecf varchar(7), Marca_Ecf varchar(20), "
                       "Numero_Usuario varchar(20), mf_adicional varchar(1), Modelo_Ecf varchar(20), otm varchar(5))"),
        Nome());
    // Keeps one row in the table across repeated calls. The tests update and read configgrl
    // without a where clause, so a second row would make their results ambiguous.
    if (Valor(QStringLiteral("select count(*) from configgrl"), Nome()) == QLatin1String("0"))
      Sql(QStringLiteral("insert into configgrl (otm) values ('')"), Nome());

    TIdentidadeEcf& id = IdentidadeEcf();
    // Assigning a fresh value through the reference clears the serial number and the other fields
    // of the previous printer, not just the two set below.
    id = TIdentidadeEcf{};
    id.ImpressoraFiscal = modelo;
    id.PortaEcf = QStringLiteral("Emul");
    ConfiguracaoEcf() = TConfiguracaoEcf{};
    ConfiguracaoEcf().LaudoPaf = QStringLiteral("VRN0460001");
    UsarChavesDeTeste();
    // A check that succeeds clears this global flag, so it is armed again here for each
    // preparation.
    VerificarSerieEcf = true;
    PrepararEcfDeTeste(modelo, Programa());
    // Built last, once the model, the keys and the emulator it will work with are in place.
    camada = std::make_unique<TGrImpFiscal>();
  }
  // Undoes the setup in reverse: the layer goes before the tables' object, and both before the
  // base class ends its part. The emulator outlives the test, and its clock may hold a lambda that
  // refers to the test's local variables, so it has to be dropped here.
  void TearDown() override {
    camada.reset();
    EcfEmulada().Relogio = nullptr;
    EcfEmulada().UsarArquivo(QString());
    db.reset();
    TesteComBanco::TearDown();
  }
  QString Programa() const { return Proceda->PastaPrograma(); }
  QString Arquivo(const QString& nome) const { return QDir(Programa()).filePath(nome); }
  // Sells one item of `valor`, an integer without decimals: 1234 shows up in the grand total as
  // 000000000000001234. A failed ASSERT_TRUE leaves this helper but not the calling test, which
  // goes on and fails at its next expectation.
  void Cupom(qint64 valor) {
    TEcfEmulada& e = EcfEmulada();
    e.Conectar(QStringLiteral("Emul"));
    ASSERT_TRUE(e.AbrirCupom());
    ASSERT_TRUE(e.VenderItem(valor));
    ASSERT_TRUE(e.FecharCupom());
  }

  // Kept from the first Preparar to TearDown, unlike `camada`, which tests also replace by hand to
  // imitate a new start of the program.
  std::unique_ptr<TGenericoDb> db;
  std::unique_ptr<TGrImpFiscal> camada;
};

// Runs initialisation once per supported model and compares the brand and model codes it leaves in
// the globals, then tries one model that has no driver. The models without codes come after the
// Sweda row, so codes left over from it would be noticed.
TEST_F(CamadaFiscal, InicializacaoPorModelo) {
  const struct {
    const char* modelo;
    const char* marca;
    const char* codigoModelo;
    bool driver;
    const char* bemafi;  // [MFD] Impressora of Bemafi32.ini; "" no file
  } casos[] = {
      {"Daruma FS345", "26", "080805", true, ""},
      {"Daruma FS600", "25", "080805", true, ""},
      {"Yanco 8000", "03", "", true, "1"},
      {"Bematech - MP4000 TH FI", "03", "032101", true, "1"},
      {"Bematech - MP20-FI", "03", "030701", true, "0"},
      {"Bematech - MP20-FI 2", "03", "030508", true, "0"},
      {"Sweda IF ST200", "07", "sweda", true, ""},
      {"Epson TM-T81FII", "", "", true, ""},
      {"Elgin FIT", "", "", true, ""},
      {"Elgin K", "", "", true, ""},
      {"Urano FIT", "", "", true, ""},
      {"Schalter 5SFI 1E", "", "", true, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.modelo);
    Preparar(QLatin1String(c.modelo), false);
    // The Bematech rows follow each other with different values, so a file left by the previous
    // round could pass for one written in this round.
    QFile::remove(Arquivo("Bemafi32.ini"));
    EXPECT_TRUE(camada->InicializaImpressora());
    EXPECT_EQ(CodigoMarcaEcf, c.marca);
    EXPECT_EQ(CodigoModeloEcf, c.codigoModelo);
    EXPECT_EQ(camada->Driver() != nullptr, c.driver);
    // Looks at the first character, not at the number: "0" is a character other than NUL and means
    // a file is expected, while "" starts with NUL and means there is none.
    EXPECT_EQ(QFile::exists(Arquivo("Bemafi32.ini")), *c.bemafi != 0);
    if (*c.bemafi) {
      EXPECT_EQ(TGrImpFiscal::LerIni(Arquivo("Bemafi32.ini"), "MFD", "Impressora"), QLatin1String(c.bemafi));
    }
    // Destroys the layer before the next Preparar rewrites the identity and the emulator it was
    // working with.
    camada.reset();
  }

  // "Mecaf" has no driver: refused with a message, the terminal goes on
  // without a fiscal printer.
  Preparar(QStringLiteral("Mecaf"), true);
  EXPECT_FALSE(camada->InicializaImpressora());
  EXPECT_TRUE(IdentidadeEcf().ImpressoraFiscal.isEmpty());
  EXPECT_TRUE(Roteiro.Mostrou("[Mecaf]"));
  // The special version is on here, unlike in the loop, so the missing list comes from the refused
  // model and not from the mode.
  EXPECT_FALSE(QFile::exists(Arquivo("ArqMD5.txt")));
}

// Follows one initialisation through its traces: the globals read from the printer, the row in
// impfiscal, the signed list and the log. The list is checked with outside tools, md5sum and
// openssl, as well as with the program's own functions.
TEST_F(CamadaFiscal, IdentidadeRegistroEArquivoMd5) {
  Preparar(QStringLiteral("Bematech - MP4000 TH FI"));
  const TEcfEmulada& e = EcfEmulada();
  ASSERT_TRUE(camada->InicializaImpressora());
  EXPECT_EQ(MarcaEcf, e.Marca);
  EXPECT_EQ(ModeloEcf.trimmed(), e.Modelo);
  EXPECT_EQ(TipoEcf, e.Tipo);
  EXPECT_EQ(NumeroUsuarioEcf, "01");
  EXPECT_EQ(NumeroFabricacaoEcf, e.NumeroFabricacao);
  EXPECT_EQ(NumeroSerieEcf, e.NumeroSerie);
  EXPECT_EQ(Valor("select IdentificacaoFiscal from configgrl", Nome()), e.NumeroSerie);

  // The printer is registered once, with its serial number.
  const QString registro = QStringLiteral("select concat(count(*),'|',min(numeroserie),'|',min(empresa)) from impfiscal");
  EXPECT_EQ(Valor(registro, Nome()), "1|" + e.NumeroSerie + "|LOJA");
  camada = std::make_unique<TGrImpFiscal>();
  // The serial number is a global and survives the old layer. Clearing it makes the second
  // initialisation read the printer again, as a new process would, and the count must still be 1
  // afterwards.
  NumeroSerieEcf.clear();
  ASSERT_TRUE(camada->InicializaImpressora());
  EXPECT_EQ(Valor(registro, Nome()), "1|" + e.NumeroSerie + "|LOJA");

  // The signed list of executables.
  QFile f(Arquivo("ArqMD5.txt"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QStringList linhas = QString::fromLatin1(f.readAll()).split("\r\n", Qt::SkipEmptyParts);
  // Four records and the signature. Their widths are fixed, so a field that grows or shrinks by
  // one character breaks the size checks that follow.
  ASSERT_EQ(linhas.size(), 5);
  EXPECT_EQ(linhas[0].size(), 94);
  EXPECT_EQ(linhas[1].size(), 72);
  EXPECT_EQ(linhas[2].size(), 84);
  EXPECT_EQ(linhas[3].size(), 36);
  EXPECT_TRUE(linhas[1].startsWith("N2VRN0460001"));
  // The closing record ends in the number of executables listed, 000001 for the single line
  // between N2 and N9.
  EXPECT_TRUE(linhas[3].startsWith("N9") && linhas[3].endsWith("000001"));
  QProcess md5sum;
  md5sum.start("md5sum", {QCoreApplication::applicationFilePath()});
  ASSERT_TRUE(md5sum.waitForFinished());
  // The digest takes the last 32 characters of the record and is compared with the first 32 of
  // md5sum's output, which prints the hash before the file name. The widths add up: 2 for the tag,
  // 50 for the name and 32 for the digest make 84.
  EXPECT_EQ(linhas[2].right(32), QString::fromLatin1(md5sum.readAllStandardOutput()).left(32));
  EXPECT_EQ(linhas[2].mid(2, 50).trimmed(), QFileInfo(QCoreApplication::applicationFilePath()).fileName());
  EXPECT_TRUE(linhas[4].startsWith("EAD"));
  EXPECT_TRUE(VerificarEAD(Arquivo("ArqMD5.txt"), ConfiguracaoEcf().ChaveEadPublica));
  const BlocosEad ead = LerBlocosEad(Arquivo("ArqMD5.txt"), ConfiguracaoEcf().ChaveEadPublica);
  // Has to come with the comparison below: if the recovery failed on both sides, two empty blocks
  // would be equal.
  EXPECT_EQ(ead.Recuperado.size(), 128);
  EXPECT_EQ(ead.Recuperado.toHex().toStdString(), ead.Esperado.toHex().toStdString());
  const QString guardado = TGrImpFiscal::LerIni(Arquivo("Md5doArq.ini"), "PAF", "MD5DOARQ");
  // The ini file holds the digest of the list in encoded form, so the plain digest must not appear
  // there; decoding it gives back the same value that Md5ArquivoExecutaveis keeps in memory.
  EXPECT_NE(guardado, Md5DoArquivo(Arquivo("ArqMD5.txt")));
  EXPECT_EQ(TFormProceda::DecodificaTexto(guardado), Md5DoArquivo(Arquivo("ArqMD5.txt")));
  EXPECT_EQ(Md5ArquivoExecutaveis, Md5DoArquivo(Arquivo("ArqMD5.txt")));
  // Logged at each of the two initialisations above (after the log's version
  // and machine line), not shown.
  EXPECT_FALSE(Roteiro.Textos().contains("ArqMD5")) << Roteiro.Textos().toStdString();
  // The doubled backslashes leave \r\n for the database to interpret, so the pattern looks for a
  // real CR LF before the message. The leading % covers the log's own first line.
  EXPECT_EQ(Valor("select count(*) from " + TFormProceda::TabelaLogDoMes(QDate::currentDate()) +
                      " where detalhe like '%\\r\\nArquivo [ArqMD5.txt] gravado no diretorio [" + Programa() + "]'",
                  Nome()),
            "2");
}

// Calls CriarImagemEstoque directly, without starting the printer, to test when a snapshot is
// taken and what its digests cover.
TEST_F(CamadaFiscal, ImagemDoEstoqueNoPrimeiroInicioDoDia) {
  Preparar(QStringLiteral("Bematech - MP4000 TH FI"));
  db->CriaEstoque();
  db->CriaCaixa();
  // The doubled quote stores SERIE'1. An identification with an apostrophe shows whether the
  // digest expression escapes it when it is put into SQL text.
  Sql("update configgrl set IdentificacaoFiscal='SERIE''1'", Nome());
  Sql("delete from estoque", Nome());
  // The second product has a null description, a null date and a zero balance. In SQL a concat
  // with one null is null as a whole, so the digest needs coalesce for each value; without it this
  // row would have no digest and the count would be 1.
  Sql("insert into estoque (empresa,codigo,descricao,saldo,tributaria,icms,precovenda,atualizado,unidade) values "
      "('LOJA','1','ARROZ',10.5,'T',17,4.99,'2026-01-02','KG'),('LOJA','2',null,0,'F',0,1,null,'UN')",
      Nome());
  ASSERT_TRUE(camada->CriarImagemEstoque());
  EXPECT_EQ(Valor("select count(*) from estimgpaf", Nome()), "2");
  // Each copy's digest is the one its integrity check computes: over the
  // product's values, the snapshot's time and the terminal's identification.
  EXPECT_EQ(Valor("select count(*) from estimgpaf join estoque e on e.codigo=estimgpaf.codigo where "
                  "estimgpaf.md5=md5(concat(coalesce(e.codigo,''),coalesce(e.descricao,''),coalesce(e.saldo,''),"
                  "coalesce(estimgpaf.atualizado,''),coalesce(e.tributaria,''),coalesce(e.icms,''),"
                  "coalesce(e.precovenda,''),'SERIE''1')) and estimgpaf.md5=" +
                      ExpressaoDigesto("estimgpaf", "SERIE'1"),
                  Nome()),
            "2");
  EXPECT_EQ(Valor("select length(md5) from estimgpaf limit 1", Nome()), "32");

  // A later start of the same day keeps the morning's snapshot, and so does
  // a terminal with `otm` set.
  Sql("insert into caixa (DataEmissao,Empresa) values (curdate(),'LOJA')", Nome());
  // Changes the stock so that a snapshot taken again would be visible: its balances would add up
  // to 198 instead of the morning's 10.5 + 0.
  Sql("update estoque set saldo=99", Nome());
  EXPECT_FALSE(camada->CriarImagemEstoque());
  // With the day's row gone from caixa, `otm` is the one thing left that can stop the snapshot.
  Sql("delete from caixa", Nome());
  ConfiguracaoEcf().Otm = QStringLiteral("1");
  EXPECT_FALSE(camada->CriarImagemEstoque());
  EXPECT_EQ(Valor("select sum(saldo)=10.5 from estimgpaf", Nome()), "1");
}

// The first day of a printer: the day's snapshot is taken before the
// printer's serial is known, and the serial then becomes the terminal's
// identification; the snapshot's rows still verify with it. So does a new
// serial later (a printer replaced), except a row changed meanwhile outside
// the program, which stays shown as changed.
TEST_F(CamadaFiscal, ImagemDoEstoqueVerificaComASerieDaImpressora) {
  Preparar(QStringLiteral("Bematech - MP2100 TH FI"));
  db->CriaEstoque();
  db->CriaCaixa();
  Sql("update configgrl set IdentificacaoFiscal=''", Nome());
  Sql("delete from estoque", Nome());
  Sql("insert into estoque (empresa,codigo,descricao,saldo,tributaria,icms,precovenda,unidade) values "
      "('LOJA','1','ARROZ',10.5,'T',17,4.99,'KG'),('LOJA','2','FEIJAO',3,'T',17,8,'KG')",
      Nome());
  // Returns the codes of the rows whose stored digest matches the one computed with `serie`, in
  // order and separated by commas, so "1,2" means both rows verify.
  const auto verificam = [&](const QString& serie) {
    return Valor("select group_concat(codigo order by codigo) from estimgpaf where md5=" +
                     ExpressaoDigesto("estimgpaf", serie),
                 Nome());
  };
  // No call to CriarImagemEstoque here: initialisation takes the snapshot itself, while the
  // identification is still blank, and then has to sign its rows again with the serial just read.
  ASSERT_TRUE(camada->InicializaImpressora());
  const QString serie = Valor("select IdentificacaoFiscal from configgrl", Nome());
  ASSERT_FALSE(serie.isEmpty());
  EXPECT_EQ(verificam(serie), "1,2");

  // Alters the balance behind the digest's back. Signing this row again for the new serial would
  // hide the change, so it must be left with a digest that no longer fits.
  Sql("update estimgpaf set saldo=99 where codigo='2'", Nome());
  IdentidadeEcf().NumeroSerieEcf = QStringLiteral("OUTRA'SERIE");
  GravarIdentificacaoFiscal();
  EXPECT_EQ(Valor("select IdentificacaoFiscal from configgrl", Nome()), "OUTRA'SERIE");
  // Row 1 still matched under the old serial and moves to the new one; row 2 did not match and is
  // left out.
  EXPECT_EQ(verificam("OUTRA'SERIE"), "1");
}

// Compares what the layer reports, key by key, with the emulator's own counters after a coupon, an
// X reading and a Z reduction.
TEST_F(CamadaFiscal, InformacoesIguaisAosContadores) {
  Preparar(QStringLiteral("Bematech - MP4000 TH FI"));
  ASSERT_TRUE(camada->InicializaImpressora());
  Cupom(1000);
  TEcfEmulada& e = EcfEmulada();
  // The movement the coupon opened, closed by the Z.
  EXPECT_EQ(camada->DataUltimoMovimento(), e.DataMovimento());
  ASSERT_TRUE(e.DataMovimento().isValid());
  ASSERT_TRUE(e.LeituraX());
  ASSERT_TRUE(e.ReducaoZ());
  // An invalid date is the answer for "no movement open", which is the state after the Z. Callers
  // have to test isValid before using it.
  EXPECT_FALSE(camada->DataUltimoMovimento().isValid());
  // Puts the eight counters in one text, so a failure shows them side by side. The conversion to a
  // number drops the zeros at the left; the widths are checked separately below.
  const auto leitura = [&] {
    QStringList l;
    for (const char* k : {"coo", "ccf", "gnf", "cdc", "crz", "cro", "cer", "gt"})
      l << QLatin1String(k) + '=' + QString::number(camada->RetornaInformacao(QLatin1String(k)).toLongLong());
    return l.join(' ');
  };
  EXPECT_EQ(leitura(), QStringLiteral("coo=%1 ccf=%2 gnf=%3 cdc=%4 crz=%5 cro=%6 cer=%7 gt=%8")
                           .arg(e.Coo())
                           .arg(e.Ccf())
                           .arg(e.Gnf())
                           .arg(e.Cdc())
                           .arg(e.Crz())
                           .arg(e.Cro())
                           .arg(e.Cer())
                           .arg(e.GrandeTotal()));
  // As text the counters keep a fixed width, six digits for this one and 18 for the grand total,
  // so a COO of 3 is returned as 000003.
  EXPECT_EQ(camada->RetornaInformacao("COOFINAL"), QStringLiteral("%1").arg(e.Coo(), 6, 10, QLatin1Char('0')));
  EXPECT_EQ(camada->RetornaInformacao("gt").size(), 18);

  // Switched off and on again, the printer has the same counters and memory.
  const QString antes = leitura();
  e.Religar();
  EXPECT_EQ(leitura(), antes);
  // The reduction made before the power cut is still the single one on record: neither lost nor
  // written twice.
  EXPECT_EQ(e.MemoriaFiscal().size(), 1);
}

// The printer's time read as the general parser reads "hh:mm", whatever
// the text.
TEST(HoraDaImpressora, ComoOLeitorDeHoras) {
  // Near misses of "hh:mm": hours and minutes out of range, one digit missing, blanks, seconds, a
  // wrong or absent separator, a sign, letters. The last text has an Arabic-Indic two, which
  // counts as a digit in Unicode but not in ASCII.
  for (const char* texto : {"10:15", "00:00", "23:59", "24:00", "12:60", "99:99", "9:05", "09:5", " 9:05", "09:05 ",
                            "09:05:00", "0905", "09-05", "+9:05", "ab:cd", "", "1\u0662:15"})
    EXPECT_EQ(HoraDaImpressora(QString::fromUtf8(texto)),
              QTime::fromString(QString::fromUtf8(texto), QStringLiteral("hh:mm")))
        << texto;
  // Two results stated outright, because the comparison above also holds when both sides are
  // invalid.
  EXPECT_EQ(HoraDaImpressora(QStringLiteral("10:15")), QTime(10, 15));
  EXPECT_FALSE(HoraDaImpressora(QStringLiteral("24:00")).isValid());
}

// Both clocks are replaced by fixed ones at 10:00:00, so the offsets below decide the result and
// not the moment the test runs.
TEST_F(CamadaFiscal, VerificacaoDaImpressora) {
  Preparar(QStringLiteral("Bematech - MP4000 TH FI"));
  ASSERT_TRUE(camada->InicializaImpressora());
  TEcfEmulada& e = EcfEmulada();
  const QDateTime base(QDate::currentDate(), QTime(10, 0, 0));
  camada->RelogioComputador = [&] { return base; };
  e.Relogio = [&] { return base; };

  // 14 minutes, 840 seconds, put the printer at 10:14 and are accepted. One minute more is
  // refused: the limit itself is already too much.
  e.DefinirDefasagem(14 * 60);
  EXPECT_TRUE(camada->VerificaImpressoraFiscal());
  // The successful check has also compared the serial number and disarms the flag.
  EXPECT_FALSE(VerificarSerieEcf);
  e.DefinirDefasagem(15 * 60);
  EXPECT_FALSE(camada->VerificaImpressoraFiscal());
  EXPECT_EQ(Roteiro.Mensagens().back().Texto,
            "ANA, Existe uma diferença de + de 15 minutos permitida por lei entre a hora da Impressora Fiscal "
            "[10:15] e o Computador [10:00:00], resolva este conflito, não é possível continuar !!!");
  EXPECT_EQ(Roteiro.Mensagens().back().Titulo, "Operação Incorreta");
  EXPECT_EQ(HoraImpressora, "10:15");

  // Exactly one day back leaves the time of day equal, so the refusal can only come from the date.
  e.DefinirDefasagem(-86400);
  EXPECT_FALSE(camada->VerificaImpressoraFiscal());
  EXPECT_EQ(Roteiro.Mensagens().back().Texto, "ANA, A data da Impressora [" + e.Agora().toString("dd/MM/yyyy") +
                                                  "] está diferente da Data do Micro [" + Proceda->DataDisplay.Text +
                                                  "] não é possível continuar !!!");
  e.DefinirDefasagem(0);

  // Midnight between the two clocks: the printer still on the program's day
  // at 23:59, the computer just past it, is a minute off, not a day.
  const QDate hoje = QDate::fromString(Proceda->DataDisplay.Text, "dd/MM/yyyy");
  // Differences of about 1, 14 and 17 minutes across midnight: the first two pass, the third does
  // not. In the last case both clocks are on the same day, 00:05 against 23:55, which is 23 h 50
  // min apart and must not be taken for ten minutes around midnight.
  const struct {
    QTime impressora;
    QDateTime computador;
    bool confere;
  } meiaNoite[] = {
      {QTime(23, 59), QDateTime(hoje.addDays(1), QTime(0, 0, 30)), true},
      {QTime(23, 50), QDateTime(hoje.addDays(1), QTime(0, 4, 0)), true},
      {QTime(23, 59), QDateTime(hoje.addDays(1), QTime(0, 16, 0)), false},
      {QTime(0, 5), QDateTime(hoje, QTime(23, 55)), false},
  };
  for (const auto& c : meiaNoite) {
    const QDateTime naImpressora(hoje, c.impressora);
    // Captured by value, since the emulator keeps the function after this round's variables are
    // gone.
    e.Relogio = [naImpressora] { return naImpressora; };
    camada->RelogioComputador = [c] { return c.computador; };
    EXPECT_EQ(camada->VerificaImpressoraFiscal(), c.confere) << c.computador.toString().toStdString();
  }
  // Puts both clocks back together; the last case left them almost a day apart, and the serial
  // checks below would be refused for that reason.
  e.Relogio = [&] { return base; };
  camada->RelogioComputador = [&] { return base; };

  // Another printer at the port: refused, and the comparison stays armed
  // until the installed one is back.
  VerificarSerieEcf = true;
  const QString serie = e.NumeroSerie;
  e.NumeroSerie = QStringLiteral("BE999999999999999999");
  EXPECT_FALSE(camada->VerificaImpressoraFiscal());
  EXPECT_EQ(Roteiro.Mensagens().back().Texto, "ANA, A Impressora Fiscal não é a mesma da Instalação !!!");
  EXPECT_TRUE(VerificarSerieEcf);
  e.NumeroSerie = serie;
  EXPECT_TRUE(camada->VerificaImpressoraFiscal());
  EXPECT_FALSE(VerificarSerieEcf);
  // Checked once: a later printer change is not seen until the next load.
  e.NumeroSerie = QStringLiteral("BE999999999999999999");
  // The flag was cleared by the check above, so the foreign serial passes here although it was
  // refused a moment ago.
  EXPECT_TRUE(camada->VerificaImpressoraFiscal());
  e.NumeroSerie = serie;

  // The opening of a coupon runs the check.
  e.DefinirDefasagem(20 * 60);
  // The same 20 minutes stop the coupon and let the X reading through, so a printer with a wrong
  // clock can still print its report.
  EXPECT_FALSE(camada->InicializaPorta("Abrir Cupom"));
  EXPECT_TRUE(camada->InicializaPorta("Leitura X"));
  e.DefinirDefasagem(0);

  // "Yanco 8000" and the Sweda models pass without a call to the printer.
  for (const char* modelo : {"Yanco 8000", "Sweda IF ST120"}) {
    SCOPED_TRACE(modelo);
    IdentidadeEcf().ImpressoraFiscal = QLatin1String(modelo);
    camada = std::make_unique<TGrImpFiscal>();
    ASSERT_TRUE(camada->InicializaImpressora());
    // Armed flag and one hour of difference would both matter to a model that is checked. The
    // unchanged number of calls shows that these models are passed without asking the printer.
    VerificarSerieEcf = true;
    e.DefinirDefasagem(3600);
    const qsizetype chamadas = e.Chamadas.size();
    EXPECT_TRUE(camada->VerificaImpressoraFiscal());
    EXPECT_EQ(e.Chamadas.size(), chamadas);
    e.DefinirDefasagem(0);
  }
}

// Takes the encoded grand total through its cases in order: zero, missing from the file, written,
// behind the printer, and unreadable. Each step starts from the file the previous one left.
TEST_F(CamadaFiscal, ArquivoDoGrandeTotal) {
  Preparar(QStringLiteral("Bematech - MP4000 TH FI"));
  ASSERT_TRUE(camada->InicializaImpressora());
  const QString ini = Arquivo("IdentificaGT.ini");

  // A printer of grand total zero passes, whatever the file says.
  EXPECT_TRUE(camada->VerificaGrandeTotal());
  Cupom(1234);
  EXPECT_FALSE(camada->VerificaGrandeTotal());
  EXPECT_EQ(Roteiro.Mensagens().back().Texto, "ANA, O Grande Total está diferente ao configurado na impressora !!!");

  // Stores the printer's current total, so the same check that failed above passes after it.
  camada->GravaGrandeTotal();
  EXPECT_EQ(TFormProceda::DecodificaTexto(TGrImpFiscal::LerIni(ini, "PAF", "GRANDETOTAL")), "000000000000001234");
  EXPECT_EQ(TFormProceda::DecodificaTexto(TGrImpFiscal::LerIni(ini, "PAF", "NUMEROFABRICACAO")), NumeroSerieEcf);
  EXPECT_TRUE(camada->VerificaGrandeTotal());

  // Sales the file missed: recomposed when the counters are those of the
  // printer's latest reduction on record.
  Cupom(100);
  TEcfEmulada& e = EcfEmulada();
  ASSERT_TRUE(e.ReducaoZ());
  // Stands for the last reduction on record, with its counter one behind the printer's. A
  // difference in the counters means the total may not be recomposed, and the check stays refused
  // until the next update makes them equal.
  Sql(QStringLiteral("insert into sint60a (numeroserie,datamovimento,contadorz,contadorreinicio) values "
                     "('%1',curdate(),'0000','0001')")
          .arg(NumeroSerieEcf),
      Nome());
  EXPECT_FALSE(camada->VerificaGrandeTotal());  // CRZ 1 against 0
  Sql("update sint60a set contadorz='0001'", Nome());
  // Counts the messages because the successful check also speaks: it adds two, and the last one
  // announces the update.
  const qsizetype antes = Roteiro.Mensagens().size();
  EXPECT_TRUE(camada->VerificaGrandeTotal());
  ASSERT_EQ(Roteiro.Mensagens().size(), antes + 2);
  EXPECT_EQ(Roteiro.Mensagens().back().Texto, "ANA, O Grande Total foi atualizado com sucesso!");
  // The missed sale is in: 1234 + 100 = 1334.
  EXPECT_EQ(TFormProceda::DecodificaTexto(TGrImpFiscal::LerIni(ini, "PAF", "GRANDETOTAL")), "000000000000001334");

  // A printer that does not answer is refused; "#" in `otm` passes all.
  e.DefinirSemResposta(true);
  EXPECT_FALSE(camada->VerificaGrandeTotal());
  EXPECT_TRUE(Roteiro.Mostrou("não foi possível ler o Grande Total"));
  // Without an answer there is no total to store, and the file must keep 1334 instead of being
  // overwritten with an empty or zero value.
  camada->GravaGrandeTotal();
  EXPECT_EQ(TFormProceda::DecodificaTexto(TGrImpFiscal::LerIni(ini, "PAF", "GRANDETOTAL")), "000000000000001334");
  ConfiguracaoEcf().Otm = QStringLiteral("#");
  EXPECT_TRUE(camada->VerificaGrandeTotal());
  e.DefinirSemResposta(false);
}

// The layer's ini files as the vendor tools leave them (CR LF, names in any
// case, blanks around "="): read by section and key; a write sets its key
// in its section and keeps the rest of the file.
TEST(ArquivoIni, LeituraEGravacaoPorSecao) {
  // Needs neither printer nor database, since LerIni and GravarIni are static and work on a path.
  QTemporaryDir pasta;
  const QString ini = pasta.filePath("IdentificaGT.ini");
  {
    // The inner block closes the file, and so flushes it, before LerIni opens it by name.
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[paf]\r\nGrandeTotal = 048049\r\n\r\n[MFD]\r\nImpressora=1\r\n");
  }
  EXPECT_EQ(TGrImpFiscal::LerIni(ini, "PAF", "GRANDETOTAL"), "048049");
  EXPECT_EQ(TGrImpFiscal::LerIni(ini, "MFD", "impressora"), "1");
  // The key exists, but under [MFD]; a search that ignored the section would return 1 here. An
  // absent key and an absent file both read as empty.
  EXPECT_EQ(TGrImpFiscal::LerIni(ini, "PAF", "Impressora"), "");
  EXPECT_EQ(TGrImpFiscal::LerIni(pasta.filePath("nenhum.ini"), "PAF", "GRANDETOTAL"), "");

  QString status;
  // Reuses the line "GrandeTotal = 048049" in place, replacing name, blanks and value, while the
  // heading keeps its own spelling [paf]. The outcome comes back in `status`.
  TGrImpFiscal::GravarIni(ini, "PAF", "GRANDETOTAL", status, "048050");
  EXPECT_EQ(status, "ok");
  TGrImpFiscal::GravarIni(ini, "PAF", "NUMEROFABRICACAO", status, "066069");
  TGrImpFiscal::GravarIni(ini, "Novo", "Chave", status, "valor longo");
  EXPECT_EQ(TGrImpFiscal::LerIni(ini, "PAF", "GRANDETOTAL"), "048050");
  EXPECT_EQ(TGrImpFiscal::LerIni(ini, "PAF", "NUMEROFABRICACAO"), "066069");
  EXPECT_EQ(TGrImpFiscal::LerIni(ini, "MFD", "Impressora"), "1");
  EXPECT_EQ(TGrImpFiscal::LerIni(ini, "NOVO", "chave"), "valor longo");
  QFile f(ini);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // Compares the exact bytes: the new key goes after the last key of its section and before the
  // blank line, and a new section goes to the end after a blank line. Line ends stay CR LF
  // throughout.
  EXPECT_EQ(f.readAll(), "[paf]\r\nGRANDETOTAL=048050\r\nNUMEROFABRICACAO=066069\r\n\r\n[MFD]\r\nImpressora=1\r\n\r\n"
                         "[Novo]\r\nChave=valor longo\r\n");
}

}  // namespace

namespace {

// Runs the routines that write files from the printer's memory and checks that each leaves its
// file where expected. Their return values differ: GeraEspelhoMFD gives 0 when it succeeds, the
// others checked here give 1.
TEST_F(CamadaFiscal, ArquivosDaMfd) {
  Preparar(QStringLiteral("Bematech - MP4000 TH FI"));
  ASSERT_TRUE(camada->InicializaImpressora());
  Cupom(500);
  TYancoImp* yanco = camada->YancoImp();
  ASSERT_NE(yanco, nullptr);

  QString download;
  // `download` is filled by the call with the path of the memory image it has written; the report
  // itself goes to CAT52.txt.
  yanco->RelatorioCAT52(download, "04/05/2026");
  EXPECT_EQ(download, Arquivo("download.mfd"));
  EXPECT_TRUE(QFile::exists(Arquivo("CAT52.txt")));

  EXPECT_EQ(yanco->GeraEspelhoMFD(Arquivo("Download.mfd"), "1", "01/05/2026", "04/05/2026", "1"), 0);
  QFile espelho(Arquivo("txt/EspelhodaMFD-PAF.txt"));
  ASSERT_TRUE(espelho.open(QIODevice::ReadOnly));
  EXPECT_TRUE(espelho.readAll().contains(EcfEmulada().NumeroFabricacao.toLatin1()));

  EXPECT_EQ(yanco->BemaEspelhoMFD("01/05/2026", "04/05/2026", "D", Arquivo("retorno.txt")), 1);
  EXPECT_TRUE(VerificarEAD(Arquivo("retorno.txt"), ConfiguracaoEcf().ChaveEadPublica));
  EXPECT_EQ(yanco->MemoriaFiscalArqData("01/05/2026", "04/05/2026", "D", 1), 1);
  // The file name is made of the fabrication number and the two dates without their slashes, so
  // 01/05/2026 becomes 01052026.
  EXPECT_TRUE(VerificarEAD(Arquivo(EcfEmulada().NumeroFabricacao + "_01052026_04052026.TXT"),
                          ConfiguracaoEcf().ChaveEadPublica));
  QString modelo;
  EXPECT_EQ(yanco->ModeloImpressora(modelo), 1);
  // The model comes back without hyphens and blanks and cut to ten characters; a text such as
  // "MP-4000 TH FI" would become MP4000THFI.
  EXPECT_EQ(modelo.trimmed(), QString(EcfEmulada().Modelo).remove('-').remove(' ').left(10));

  // A printer that does not answer: the mirror tells the user.
  EcfEmulada().DefinirSemResposta(true);
  // The result is 0 here as well as on success, so the message is what tells the two apart.
  EXPECT_EQ(yanco->GeraEspelhoMFD(Arquivo("Download.mfd"), "1", "01/05/2026", "04/05/2026", "1"), 0);
  EXPECT_EQ(Roteiro.Mensagens().back().Texto, "Erro de comunicação com a impressora !");
  EXPECT_EQ(Roteiro.Mensagens().back().Titulo, "ERRO");
  EcfEmulada().DefinirSemResposta(false);
}

}  // namespace

namespace {

// Asks the layer about the printer's state while the emulator is driven directly into each
// situation. VerificaErroImpressora answers true when there is no error and false when there is
// one.
TEST_F(CamadaFiscal, PerguntasDeEstado) {
  Preparar(QStringLiteral("Bematech - MP4000 TH FI"), false);
  // A serial number kept short (from an older registration) is read whole.
  NumeroSerieEcf = EcfEmulada().NumeroSerie.left(15);
  ASSERT_TRUE(camada->InicializaImpressora());
  EXPECT_EQ(NumeroSerieEcf, EcfEmulada().NumeroSerie);
  EXPECT_EQ(Valor("select IdentificacaoFiscal from configgrl", Nome()), EcfEmulada().NumeroSerie);

  TEcfEmulada& e = EcfEmulada();
  e.Conectar("Emul");
  EXPECT_TRUE(camada->VerificaImpressoraLigada());
  EXPECT_FALSE(camada->FimDePapel());
  EXPECT_FALSE(camada->CupomNaoFiscalAberto());
  EXPECT_EQ(camada->VerificaStatusComprovanteVinculado(), 0);
  EXPECT_TRUE(camada->VerificaErroImpressora());
  EXPECT_FALSE(camada->DataUltimoMovimento().isValid());

  // A card coupon with its linked receipt left open.
  ASSERT_TRUE(e.AbrirCupom());
  ASSERT_TRUE(e.VenderItem(1000));
  ASSERT_TRUE(e.IniciarFechamento());
  ASSERT_TRUE(e.Pagar("Cartao", 1000));
  ASSERT_TRUE(e.TerminarFechamento());
  ASSERT_TRUE(e.AbrirVinculado("Cartao", 1000));
  EXPECT_TRUE(camada->CupomNaoFiscalAberto());
  EXPECT_EQ(camada->VerificaStatusComprovanteVinculado(), 1);
  // Refused because the linked receipt is still open. The refusal is wanted: it leaves the error
  // that the next question must report.
  EXPECT_FALSE(e.AbrirCupom());
  EXPECT_FALSE(camada->VerificaErroImpressora());  // the last command was refused
  ASSERT_TRUE(e.FecharVinculado());

  e.DefinirPapel(TPapelEcf::Acabou);
  EXPECT_TRUE(camada->FimDePapel());
  e.DefinirPapel(TPapelEcf::Ok);
  e.DefinirSemResposta(true);
  EXPECT_FALSE(camada->VerificaImpressoraLigada());
  EXPECT_FALSE(camada->VerificaErroImpressora());
  e.DefinirSemResposta(false);

  // The models without a query of their own get the fixed answers.
  const struct {
    const char* modelo;
    int vinculado;
  } fixos[] = {{"Bematech - MP25-FI 2", 1}, {"Bematech - MP20-FI", 1}, {"Daruma FS600", 0}, {"Urano FIT", 1}};
  // With the printer silent, an answer that depended on it would come out as above, false for
  // VerificaErroImpressora. Getting true shows that these models do not ask.
  e.DefinirSemResposta(true);
  for (const auto& f : fixos) {
    SCOPED_TRACE(f.modelo);
    // The same layer is kept and only the identity changes, so the answers follow the model
    // configured at the moment of the call.
    IdentidadeEcf().ImpressoraFiscal = QLatin1String(f.modelo);
    EXPECT_EQ(camada->VerificaStatusComprovanteVinculado(), f.vinculado);
    EXPECT_TRUE(camada->VerificaErroImpressora());
    EXPECT_FALSE(camada->FimDePapel());
    EXPECT_FALSE(camada->CupomNaoFiscalAberto());
  }
  e.DefinirSemResposta(false);
}

}  // namespace

namespace {

// Latin-1 gives one character per byte, so sizes and columns can be checked on the strings. A file
// that is missing or cannot be opened gives an empty list; the final CR LF adds no line.
QStringList LinhasDe(const QString& caminho) {
  QFile f(caminho);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

TEST_F(CamadaFiscal, RegistrosTipoEDaMfd) {
  Preparar(QStringLiteral("Bematech - MP4000 TH FI"));
  ASSERT_TRUE(camada->InicializaImpressora());
  TEcfEmulada& e = EcfEmulada();
  Cupom(500);
  ASSERT_TRUE(e.ReducaoZ());
  TYancoImp* yanco = camada->YancoImp();
  ASSERT_NE(yanco, nullptr);
  // Read from the fiscal memory and not from the calendar, so the range covers the reduction even
  // if midnight passes during the test.
  const QString dia = e.MemoriaFiscal().back().DataMovimento.toString("dd/MM/yyyy");
  ASSERT_EQ(yanco->GeraEspelhoMFD(Arquivo("Download.mfd"), "1", dia, dia, "1"), 0);

  // The day's reduction and its rate total, under the printer's identity.
  yanco->BematechArqMfd(dia, dia);
  EXPECT_EQ(RetornoBematech, 1);
  const QStringList tipoE = LinhasDe(Arquivo("ArquivoMFD-PAF.txt"));
  // Two identity records, E01 and E02, then one E12 for the reduction and one E13 for its single
  // rate.
  ASSERT_EQ(tipoE.size(), 4);
  const QString fab = e.NumeroFabricacao.leftJustified(20);
  EXPECT_TRUE(tipoE[0].startsWith("E01" + fab));
  EXPECT_TRUE(tipoE[1].startsWith("E02" + fab + "11222333000181111222333444  Bematech"));
  // The 35 characters compared are 3 for the type, 20 for the padded fabrication number and two
  // counters of 6.
  EXPECT_EQ(tipoE[2].left(35), "E12" + fab + "000001000001");
  EXPECT_TRUE(tipoE[2].endsWith("00000000000500000000000000000500"));
  // One sale of 500 at the rate 17.00, written as T1700, with the value filled with zeros to 13
  // digits.
  EXPECT_EQ(tipoE[3], "E13" + fab + "000001T1700  0000000000500");
  // A range before the reduction: identity only.
  yanco->BematechArqMfd("01/01/2020", "31/01/2020");
  EXPECT_EQ(LinhasDe(Arquivo("ArquivoMFD-PAF.txt")).size(), 2);

  // Refusals: a printer that did not answer, a model without an MFD.
  QFile::remove(Arquivo("ArquivoMFD-PAF.txt"));
  // The method looks at the result of the last printer command in this global, so setting it to 0
  // is enough to get the refusal while the emulator still answers. It goes back to 1 below, so
  // that the second refusal is due to the model.
  RetornoBematech = 0;
  yanco->BematechArqMfd(dia, dia);
  EXPECT_EQ(Roteiro.Mensagens().back().Texto, "Erro de comunicação!");
  EXPECT_EQ(Roteiro.Mensagens().back().Titulo, "ERRO");
  RetornoBematech = 1;
  ModeloEcf = QStringLiteral("MP25FI ");
  yanco->BematechArqMfd(dia, dia);
  EXPECT_EQ(Roteiro.Mensagens().back().Texto, "Este modelo de impressora não da suporte a este comando!");
  EXPECT_FALSE(QFile::exists(Arquivo("ArquivoMFD-PAF.txt")));
}

// Two coupons and a Z give a month with a single reduction of 750. Each record is then compared in
// full, because the file is defined by columns.
TEST_F(CamadaFiscal, SintegraDoMes) {
  Preparar(QStringLiteral("Bematech - MP4000 TH FI"));
  ASSERT_TRUE(camada->InicializaImpressora());
  TEcfEmulada& e = EcfEmulada();
  Cupom(500);
  Cupom(250);
  ASSERT_TRUE(e.ReducaoZ());
  TYancoImp* yanco = camada->YancoImp();
  const QDate dia = e.MemoriaFiscal().back().DataMovimento;
  const QString mes = dia.toString("MM"), ano = dia.toString("yyyy");

  // Returns 1 when the file is written, -2 for a month that does not exist and 0 when the printer
  // does not answer.
  ASSERT_EQ(yanco->VendasPeriodoSintegra(3, Arquivo("sintegra.txt"), mes, ano, "LOJA TESTE LTDA", "RUA DAS FLORES",
                                         "120", "SALA 2", "CENTRO", "CURITIBA/PR", "80010-000", "(41) 3333-4444", "",
                                         "ANA"),
            1);
  const QStringList l = LinhasDe(Arquivo("sintegra.txt"));
  ASSERT_EQ(l.size(), 5);  // 10, 11, 60M, 60A, 90
  for (const QString& r : l) EXPECT_EQ(r.size(), 126) << r.toStdString();
  const QString primeiro = dia.toString("yyyyMM") + "01";
  const QString ultimo = QDate(dia.year(), dia.month(), dia.daysInMonth()).toString("yyyyMMdd");
  // The city field arrives as "CURITIBA/PR" and is split into a name of 30 characters and the
  // state. The period runs from the first to the last day of the month, not just over the days
  // with sales.
  EXPECT_EQ(l[0], "10" + QString("11222333000181") + QString("111222333444").leftJustified(14) +
                      QString("LOJA TESTE LTDA").leftJustified(35) + QString("CURITIBA").leftJustified(30) + "PR" +
                      "0000000000" + primeiro + ultimo + "331");
  // Punctuation is dropped and numbers are filled with zeros at the left: "80010-000" becomes
  // 80010000, "(41) 3333-4444" becomes 004133334444 and the number 120 becomes 00120.
  EXPECT_EQ(l[1], "11" + QString("RUA DAS FLORES").leftJustified(34) + "00120" + QString("SALA 2").leftJustified(22) +
                      QString("CENTRO").leftJustified(15) + "80010000" + QString("ANA").leftJustified(28) +
                      "004133334444");
  const QString d = dia.toString("yyyyMMdd"), serie = e.NumeroFabricacao.leftJustified(20);
  // The Z takes the last COO of the day.
  EXPECT_EQ(l[2], "60M" + d + serie + "001" + "2D" + "000001" + "000003" + "000001" + "001" +
                      "0000000000000750" + "0000000000000750" + QString(37, ' '));
  EXPECT_EQ(l[3], "60A" + d + serie + "1700" + "000000000750" + QString(79, ' '));
  // The totals count two records of type 60 and five lines in all, this one included. The 1 in the
  // last column is the number of type 90 records.
  EXPECT_EQ(l[4], ("90" + QString("11222333000181") + QString("111222333444").leftJustified(14) + "6000000002" +
                   "9900000005").leftJustified(125) + "1");

  // Only the 60M; a month without reductions has none; bad input and a
  // printer that does not answer write nothing.
  ASSERT_EQ(yanco->VendasPeriodoSintegra(1, "", mes, ano, "L", "", "", "", "", "", "", "", "", ""), 1);
  EXPECT_EQ(LinhasDe(Arquivo("Sintegra.txt")).size(), 4);
  ASSERT_EQ(yanco->VendasPeriodoSintegra(3, "vazio.txt", "01", "2001", "L", "", "", "", "", "", "", "", "", ""), 1);
  // Position 30 is where the totals start, after 2 + 14 + 14 characters. With no type 60 the
  // general total comes first, and its 3 stands for the records 10, 11 and 90.
  EXPECT_EQ(LinhasDe(Arquivo("vazio.txt")).last().mid(30, 10), "9900000003");
  EXPECT_EQ(yanco->VendasPeriodoSintegra(3, "x.txt", "13", ano, "L", "", "", "", "", "", "", "", "", ""), -2);
  e.DefinirSemResposta(true);
  EXPECT_EQ(yanco->VendasPeriodoSintegra(3, "x.txt", mes, ano, "L", "", "", "", "", "", "", "", "", ""), 0);
  e.DefinirSemResposta(false);
  // Both failed calls were given this name, so its absence covers the bad month and the silent
  // printer.
  EXPECT_FALSE(QFile::exists(Arquivo("x.txt")));
}

}  // namespace
