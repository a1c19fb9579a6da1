// The movement-by-ECF file of a seeded day, read back with the published
// layout, the signature checked with the openssl command; and the files the
// fiscal layer writes for the PAF (ArqMD5.txt, the digest of a file).
#include "paf_teste.h"

#include <QProcess>

#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/menu_paf.h"
#include "paf/arquivo_paf.h"
#include "paf/dados/movimento_ecf_dados.h"
#include "paf/regras/formatos_paf.h"
#include "platform/sonda_banco.h"
#include "paf/telas/movimento_por_ecf.h"

namespace {

class MovimentoEcf : public TestePaf {
protected:
  // A day of the configured printer: its Z, two coupons (one cancelled, one
  // of a customer not registered), their items, a cash row; and rows that
  // do not belong: another printer, a coupon without a coupon number, an
  // item of another company.
  void Semear() {
    const QString s = NumeroFabricacaoEcf;
    Sql("insert into sint60a (empresa,numerofabricacao,mf_adicional,numero_usuario,contadorz,primeirocupom,"
        "ultimocupom,datamovimento,emissao,emissaohora,vendabruta,totalizadorgeral,imp17,impsubs,impcancelamento,"
        "desc_issqn) values ('LOJA','" + s + "','',1,7,10,12,'2024-03-15','2024-03-15','18:00',194,5000,90,104,"
        "25,'0'),('LOJA','OUTRA','',1,3,1,2,'2024-03-15','2024-03-15','18:00',10,10,10,0,0,'0')",
        Nome());
    Sql("insert into cliente (fantasia,cpf,cgc) values ('MARIA','123.456.789-09','  .   .   /    -  ')", Nome());
    Sql("insert into venda (numero,empresa,tipo,data,numerofabricacao,mf_adicional,coo,ccf_cvc_cbp,total,"
        "descontototal,acrescimototal,cliente,cupomfiscal) values "
        "('VN-1','LOJA','1','2024-03-15','" + s + "','',10,5,90,12,2,'MARIA','10'),"
        "('VN-2','LOJA','C','2024-03-15','" + s + "','',11,6,25,0,0,'DESCONHECIDO','11'),"
        "('VN-3','LOJA','1','2024-03-15','OUTRA','',1,1,10,0,0,'MARIA','1'),"
        "('VN-4','LOJA','1','2024-03-15','" + s + "','',12,7,10,0,0,'MARIA','')",
        Nome());
    Sql("insert into vendadet (numero,empresa,codigo,descricao,qtde,unidade,precovenda,total,tipo,totalizador) "
        "values ('VN-1','LOJA','A','ARROZ',2,'UN',25,50,'','T1700'),('VN-1','LOJA','B','FEIJAO',1,'UN',52,52,'',"
        "'F1'),('VN-2','LOJA','C','CAFE',1,'UN',25,25,'R','T1700'),('VN-1','FILIAL','Z','OUTRA LOJA',1,'UN',1,1,"
        "'','F1')",
        Nome());
    Sql("insert into caixapaf (empresa,dataemissao,datahoraemissao,numerofabricacao,coo,gnf,grg,cdc,denominacao,"
        "formapagamento,valor,ccf) values ('LOJA','2024-03-15','2024-03-15 18:01:02','" + s + "',10,3,0,0,'CC',"
        "'DINHEIRO',90,5)",
        Nome());
    for (const char* t : {"sint60a", "venda", "vendadet", "caixapaf"}) Carimbar(t);
  }
  // The form run as the menu runs it: the period typed, Enter.
  void Gerar(const QString& inicio, const QString& fim, const QString& serie = QString()) {
    TJanelaMovimentoPorEcf f;
    f.DtInicioArqEletMovimento = inicio;
    f.DtFinalArqEletMovimento = fim;
    f.NumImpArqEletMovimento = serie;
    f.ArqEletMovimentoSigaClick();
  }
  // The records of a type, each split in its published fields.
  QList<QStringList> Registros(const QStringList& linhas, const QString& tipo) {
    QList<QStringList> r;
    for (const QString& l : linhas)
      if (l.startsWith(tipo)) r << ConferenciaPaf::Campos(l);
    return r;
  }
};

TEST_F(MovimentoEcf, DiaSemeadoNoLeiautePublicadoEAssinado) {
  PrepararPaf(QStringLiteral("Bematech - MP4000 TH FI"));
  Semear();
  Sql("update vendadet set descricao='ALTERADA' where codigo='B'", Nome());  // outside the program
  Gerar("15/03/2024", "15/03/2024");
  ASSERT_TRUE(Roteiro.Mostrou("Gerado na pasta")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(FalhasArquivo(ArquivoMovimento()), QStringList{});
  EXPECT_TRUE(QFile::exists(Proceda->PastaPrograma() + "/Movimento.txt"));
  const QStringList l = LinhasDe(ArquivoMovimento());
  QStringList tipos;
  for (const QString& x : l) tipos << x.left(3);
  // R05 after the last R04; the other printer's Z, the coupon without a
  // coupon number and the other company's item are left out.
  EXPECT_EQ(tipos, (QStringList{"R01", "R02", "R03", "R03", "R03", "R04", "R04", "R05", "R05", "R05", "R06", "R07"}));
  const auto r01 = Registros(l, "R01")[0];
  EXPECT_EQ(r01[1].trimmed(), NumeroFabricacaoEcf);
  EXPECT_EQ(r01[5], ModeloEcf.trimmed().leftJustified(20));  // no Z row altered
  EXPECT_EQ(r01[10], "11222333000181");
  EXPECT_EQ(r01[19] + r01[20], "2024031520240315");
  const auto r02 = Registros(l, "R02")[0];
  EXPECT_EQ(r02[5] + r02[6] + r02[7], "000007000010000012");
  EXPECT_EQ(r02[11], "00000000019400");
  // The day's partial totalisers that are not zero, as the published codes.
  QStringList totalizadores;
  for (const auto& r : Registros(l, "R03")) totalizadores << r[6].trimmed() + '=' + r[7];
  EXPECT_EQ(totalizadores, (QStringList{"01T1700=0000000009000", "F1=0000000010400", "Can-T=0000000002500"}));
  const auto r04 = Registros(l, "R04");
  EXPECT_EQ(r04[0][8], "00000000010000");  // 90 + 12 - 2
  EXPECT_EQ(r04[0][13], "00000000009000");
  EXPECT_EQ(r04[0][18], "00012345678909");
  // The cancelled coupon of a customer not registered: kept, zeroed, "S".
  EXPECT_EQ(r04[1][8] + r04[1][13] + r04[1][14], QString(28, '0') + "S");
  EXPECT_EQ(r04[1][17].trimmed(), "DESCONHECIDO");
  EXPECT_EQ(r04[1][18], QString(14, '0'));
  const auto r05 = Registros(l, "R05");
  QStringList itens;
  for (const auto& r : r05) itens << r[5] + '/' + r[7] + '/' + r[8].trimmed() + '/' + r[15] + '/' + r[17];
  EXPECT_EQ(itens, (QStringList{"000010/001/A/00000000005000/N", "000010/002/B/00000000005200/N",
                                "000011/001/C/00000000002500/S"}));
  // Only the altered item is marked.
  EXPECT_FALSE(r05[0][3].contains('?'));
  EXPECT_TRUE(r05[1][3].contains('?'));
  EXPECT_FALSE(r04[0][3].contains('?'));
  const auto r07 = Registros(l, "R07")[0];
  EXPECT_EQ(r07[8].trimmed() + '=' + r07[9], "DINHEIRO=0000000009000");
  EXPECT_EQ(Registros(l, "R06")[0][11], "180102");

  // One changed byte of the body fails the signature.
  QFile f(ArquivoMovimento());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  QByteArray bytes = f.readAll();
  bytes[10] = bytes[10] == 'X' ? 'Y' : 'X';
  EXPECT_FALSE(ConferenciaPaf::FalhasEad(bytes, ConfiguracaoEcf().ChaveEadPublica).isEmpty());
}

TEST_F(MovimentoEcf, ZAlteradaVazioECopiaQueFalha) {
  PrepararPaf(QStringLiteral("Bematech - MP4000 TH FI"));
  Semear();
  // A Z row of another printer altered: R01 is marked, this printer's R02
  // is not.
  Sql("update sint60a set vendabruta=1 where numerofabricacao='OUTRA'", Nome());
  Gerar("15/03/2024", "15/03/2024");
  QStringList l = LinhasDe(ArquivoMovimento());
  ASSERT_FALSE(l.isEmpty());
  EXPECT_TRUE(ConferenciaPaf::Campos(l[0])[5].endsWith('?')) << l[0].toStdString();
  EXPECT_FALSE(ConferenciaPaf::Campos(l[1])[3].contains('?'));

  // A period without movement: R01 and the signature only.
  Gerar("01/01/2020", "02/01/2020");
  l = LinhasDe(ArquivoMovimento());
  EXPECT_EQ(l.size(), 1);
  EXPECT_EQ(FalhasArquivo(ArquivoMovimento()), QStringList{});

  // A copy that fails is told; nothing is signed or announced.
  QFile::remove(ArquivoMovimento());
  QDir().mkpath(ArquivoMovimento());
  const int antes = int(Roteiro.Mensagens().size());
  Gerar("15/03/2024", "15/03/2024");
  ASSERT_GT(int(Roteiro.Mensagens().size()), antes);
  EXPECT_TRUE(Roteiro.Mensagens().back().Texto.contains("Não foi possível fazer a cópia"))
      << Roteiro.Textos().toStdString();
  for (size_t i = size_t(antes); i < Roteiro.Mensagens().size(); ++i)
    EXPECT_NE(Roteiro.Mensagens()[i].Titulo, "Sucesso");

  // A date that is not one stops before anything is written.
  Gerar("31/02/2024", "15/03/2024");
  EXPECT_TRUE(Roteiro.Mensagens().back().Texto.contains("Data Inválida"));
}

// The file's rows come in five statements whatever the month holds: the
// user's CNPJ with both marks of altered Z rows, this printer's Z rows, the
// coupons, all their items, the cash rows.
TEST_F(MovimentoEcf, CincoComandosPorArquivo) {
  PrepararPaf(QStringLiteral("Bematech - MP4000 TH FI"));
  Semear();
  TPedidoMovimentoEcf pedido;
  pedido.Identificacao.Serie = NumeroFabricacaoEcf;
  pedido.Identificacao.ModeloEcf = QStringLiteral("MP-4000 TH FI");
  pedido.Identificacao.Inicio = QDate(2024, 3, 1);
  pedido.Identificacao.Fim = QDate(2024, 3, 31);
  pedido.Empresa = QStringLiteral("LOJA");
  pedido.Aliquotas = {QStringLiteral("1700")};
  const auto comandos = [&] {
    SondaDoBanco() = SondaBanco{};
    const qsizetype linhas = TMovimentoEcfDados(Proceda->VarnelRede).Linhas(pedido).size();
    EXPECT_GT(linhas, 3);
    return SondaDoBanco().Comandos;
  };
  const qint64 dia = comandos();
  QStringList cupons;
  for (int i = 0; i < 40; ++i)
    cupons << QStringLiteral("('VN-X%1','LOJA','1','2024-03-20','%2','',%3,%3,10,0,0,'MARIA','%3')")
                  .arg(i)
                  .arg(NumeroFabricacaoEcf)
                  .arg(100 + i);
  Sql("insert into venda (numero,empresa,tipo,data,numerofabricacao,mf_adicional,coo,ccf_cvc_cbp,total,"
      "descontototal,acrescimototal,cliente,cupomfiscal) values " + cupons.join(','),
      Nome());
  EXPECT_EQ(dia, 5);
  EXPECT_EQ(comandos(), dia);
}

TEST_F(MovimentoEcf, ReducaoZEscreveOArquivoDoDia) {
  const struct {
    const char* modelo;
    bool escreve;
  } casos[] = {{"Bematech - MP4000 TH FI", true}, {"Bematech - MP20-FI 2", false}};
  for (const auto& c : casos) {
    PrepararPaf(QString::fromLatin1(c.modelo));
    QDir(PastaTxt()).removeRecursively();
    Vizinhos().LiberacaoAutorizacao = [](const QString&, const QString&, const QString&, bool, int, double,
                                         const QString&) { return true; };
    Cupom(1250);
    Roteiro.Responder("SIM");
    Roteiro.Responder("SIM");
    camada->EditarFuncoesFiscais();
    camada->LeituraZClick();
    ASSERT_EQ(EcfEmulada().Crz(), 1) << c.modelo << Roteiro.Textos().toStdString();
    if (c.escreve) {
      EXPECT_EQ(FalhasArquivo(ArquivoMovimento()), QStringList{}) << c.modelo;
      EXPECT_EQ(LinhasDe(ArquivoMovimento()).value(1).left(3), "R02");
    } else {
      EXPECT_FALSE(QDir(PastaTxt()).entryList({"*15032024.txt"}).size()) << c.modelo;
    }
    Vizinhos() = vizinhosAntes;
  }
}

TEST_F(MovimentoEcf, ListaDeArquivosEDigestoDeArquivo) {
  PrepararPaf(QStringLiteral("Bematech - MP4000 TH FI"));
  // The signed list of executables the printer's initialisation wrote.
  EXPECT_EQ(FalhasArquivo(Proceda->PastaPrograma() + "/ArqMD5.txt"), QStringList{});
  const QString vazio = Proceda->PastaPrograma() + "/vazio.bin", ausente = Proceda->PastaPrograma() + "/nada.bin";
  EscreverArquivo("vazio.bin", QByteArray());
  for (const QString& a : {vazio, ausente})
    EXPECT_EQ(Md5Hexadecimal(Md5Arquivo(a)), "d41d8cd98f00b204e9800998ecf8427e") << a.toStdString();
  // A file of the shared conventions: header, detail and trailer, signed
  // and announced.
  const TEmitentePaf e{"11.222.333/0001-81", "ISENTO", "", QString::fromUtf8("LOJA DO JOÃO")};
  ASSERT_TRUE(GravarArquivoPaf("lista.txt", {CabecalhoPaf('N', e, false),
                                             "N3" + CampoTextoPaf("varnel", 50) + QString(32, 'f'),
                                             RodapePaf('N', e, 1)}));
  EXPECT_EQ(FalhasArquivo(PastaTxt() + "lista.txt"), QStringList{});
  EXPECT_TRUE(Roteiro.Mostrou("Arquivo (lista.txt) Gerado no Diretório (")) << Roteiro.Textos().toStdString();
  EscreverArquivo("dados.bin", QByteArray(3 << 20, 'a') + "fim");
  QProcess md5sum;
  md5sum.start("md5sum", {Proceda->PastaPrograma() + "/dados.bin"});
  ASSERT_TRUE(md5sum.waitForFinished());
  EXPECT_EQ(Md5Hexadecimal(Md5Arquivo(Proceda->PastaPrograma() + "/dados.bin")),
            QString::fromLatin1(md5sum.readAllStandardOutput().left(32)));
}

}  // namespace
