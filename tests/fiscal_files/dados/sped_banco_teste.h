// A shop's month for the SPED file: the tables the generation reads, one
// company (LOJA, Salvador/BA), two customers, a supplier, the units "UND"
// and "UN", and helpers that write documents and their lines.
#pragma once

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <functional>

#include "fiscal_files/dados/preenchimento_sped_dados.h"
#include "fiscal_files/telas/tabelas_sped.h"
#include "fiscal_files/sped/vnl_sped_fiscal.h"
#include "payment/telas/pagamento_venda.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "stock/movimento_teste.h"
#include "support/dias_ecf_mes.h"
#include "support/efd/verificador_efd.h"
#include "support/notas_eletronicas_mes.h"
#include "support/teste.h"
#include "support/texto_teste.h"

class SpedBancoTeste : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
    Proceda->EmpresaPadrao.Text = QStringLiteral("LOJA");
    Proceda->MultiEmpresa.Text = QStringLiteral("N");
    CriarTabelasLidasPeloSped();
    for (const char* t : {"configgeral", "configsped", "empresa", "cidade", "pais", "cliente", "fornec", "estoque",
                          "unidade", "natureza", "tanque", "estado"})
      Rede(QStringLiteral("delete from ") + QString::fromLatin1(t));
    Rede("insert into configgeral (RazaoSocial,FantasiaEmpresa,CnpjEmpresa,InscricaoEstadualEmpresa,CidadeEmpresa,"
         "SiglaEstado,Endereco,Numero,Bairro,Cep,Telefone,CodigoConvenio,CodigoNatureza,CodigoArquivo) values "
         "('LOJA DE TESTE LTDA','LOJA','11.222.333/0001-81','12345663','SALVADOR','BA','RUA A','10','CENTRO',"
         "'40000-000','(71) 3333-4444','3','3','1')");
    Rede("insert into configsped (SpedContadorNome,SpedContadorCpf,SpedContadorCrc,SpedContadorCidadeCodigo,"
         "SpedContadorEmail) values ('CONTADOR','111.444.777-35','BA-1234','2927408',' contador@loja.com ')");
    Rede("insert into empresa (Descricao,RazaoSocial,CNPJ,SiglaEstado,InscricaoEstadual,Cidade,CodigoConvenio,"
         "CodigoNatureza,CodigoArquivo) values ('LOJA','LOJA DE TESTE LTDA','11222333000181','BA','12345663',"
         "'SALVADOR','3','3','1')");
    Rede("insert into cidade (cidade,cidadecodigo) values ('SALVADOR','2927408'),('SALVADOR','9999999'),"
         "('SAO PAULO','3550308')");
    Rede("insert into pais (pais,codigo) values ('BRASIL','1058'),('ARGENTINA','0639')");
    Rede("insert into unidade (descricao) values ('UND'),('UN'),('LT')");
    Rede("insert into natureza (codigo,descricao,contanaliticacontabil) values ('5102','VENDA','3.1.1'),"
         "('1102','COMPRA','1.1.3'),('1652','COMPRA COMBUSTIVEL','1.1.4')");
    Rede("insert into cliente (fantasia,cpf,uf,cidade,endereco,numero,referencia,bairro) values "
         "('MARIA','111.444.777-35','BA','SALVADOR','RUA B','5','CASA','BARRA')");
    Rede("insert into cliente (fantasia,cgc,inscricaoestadual,uf,cidade,endereco,pais) values "
         "('JOSE','11444777000161','110042490114','SP','SAO PAULO','AV C','BRASIL')");
    Rede("insert into fornec (fantasia,empresa,cgc,inscricaoestadual,uf,cidade,pais,endereco) values "
         "('DISTRIBUIDORA','LOJA','60746948000112','12345663','BA','SALVADOR','BRASIL','RODOVIA 1')");
    Produto("A", "UND");
    Produto("B", "UN");
    Produto("SERV", "UN", "Serviço");
    Produto("GAS", "LT", "Produto", "320102001");
    Rede("insert into tanque (nome,codigo,empresa) values ('TANQUE 1','GAS','LOJA')");
  }

  // The run's table of ICMS-ST by state, on the local database.
  void CriarIcmsStTemp() {
    Proceda->VarnelLocal.Executar(QStringLiteral("drop table if exists icmssttemp"));
    Proceda->VarnelLocal.Executar(QStringLiteral(
        "create table icmssttemp (recno int auto_increment primary key, uf varchar(2), vlentrada double(14,4), "
        "vlsaida double(14,4))"));
  }
  void Rede(const QString& sql) { Sql(sql, Nome()); }
  QString ValorRede(const QString& sql) { return Valor(sql, Nome()); }

  void Produto(const QString& codigo, const QString& unidade, const QString& tipo = QStringLiteral("Produto"),
               const QString& anp = QString()) {
    Rede(QStringLiteral("insert into estoque (empresa,codigo,descricao,unidade,icms,ncm,tipoproduto,codigoanp) values "
                        "('LOJA','%1','PRODUTO %1','%2',18,'22021000','%3','%4')")
             .arg(codigo, unidade, tipo, anp));
  }
  // A document of `venda` (or `os` for an "OS" number, `moviment` with
  // `fuel`) in June 2012.
  void Documento(const QString& numero, const QString& tipo, const QString& cliente, const QString& nf,
                 const QString& natureza, double total, const QString& dia = QStringLiteral("2012-06-10"),
                 double acrescimo = 0) {
    const QString tabela = numero.startsWith("OS") ? QStringLiteral("os") : QStringLiteral("venda");
    Rede(QStringLiteral("insert into %1 (empresa,numero,tipo,cliente,nf,natureza,total,acrescimototal,data,serie) "
                        "values ('LOJA','%2','%3','%4','%5','%6',%7,%8,'%9','1')")
             .arg(tabela, numero, tipo, cliente, nf, natureza, QString::number(total), QString::number(acrescimo),
                  dia));
  }
  void Linha(const QString& numero, const QString& codigo, double qtde, double total, double icms,
             const QString& sittrib = QStringLiteral("000"), const QString& natureza = QString(),
             double desconto = 0, const QString& unidade = QString()) {
    const QString tabela = numero.startsWith("OS") ? QStringLiteral("osdet") : QStringLiteral("vendadet");
    Rede(QStringLiteral("insert into %1 (empresa,numero,codigo,qtde,total,icms,sittrib,natureza,vldesconto,unidade,"
                        "tipo,data) values ('LOJA','%2','%3',%4,%5,%6,'%7','%8',%9,'%10','1','2012-06-10')")
             .arg(tabela, numero, codigo, QString::number(qtde), QString::number(total), QString::number(icms),
                  sittrib, natureza, QString::number(desconto))
             .arg(unidade.isEmpty() ? ValorRede("select unidade from estoque where codigo='" + codigo + "'") : unidade));
  }

  void Reducao(const char* serie, const char* dia, int crz, int coo, double imp18, double cancelado) {
    Rede(QStringLiteral("insert into sint60a (empresa,numeroserie,datamovimento,contadorreinicio,contadorz,ultimocupom,"
                        "vendabruta,totalizadorgeral,imp18,impcancelamento) values ('LOJA','%1','%2',1,%3,%4,%5,"
                        "123456.78,%6,%7)")
             .arg(QLatin1String(serie), QLatin1String(dia))
             .arg(crz)
             .arg(coo)
             .arg(imp18 + cancelado)
             .arg(imp18)
             .arg(cancelado));
  }
  void TearDown() override {
    Notas.reset();
    Ecf.reset();
    TesteComBanco::TearDown();
  }

  // A coupon sale of one line at 18 % (or `icms`), carrying the printer's
  // serial in its column or, in brackets, in its remarks.
  void Cupom(const char* numero, const char* dia, double total, const char* fabricacao, bool nasObservacoes = false,
             double icms = 18) {
    Rede(QStringLiteral("insert into venda (empresa,numero,tipo,cliente,cupomfiscal,natureza,total,data,%1) values "
                        "('LOJA','%2','1','MARIA','%3','',%4,'%5','%6')")
             .arg(nasObservacoes ? "observacao" : "numerofabricacao", QLatin1String(numero), QLatin1String(numero))
             .arg(total)
             .arg(QLatin1String(dia),
                  nasObservacoes ? QStringLiteral("ECF [%1]").arg(QLatin1String(fabricacao)) : QLatin1String(fabricacao)));
    Rede(QStringLiteral("insert into vendadet (empresa,numero,codigo,qtde,total,icms,sittrib,tipo,data) values "
                        "('LOJA','%1','A',1,%2,%4,'000','1','%3')")
             .arg(QLatin1String(numero))
             .arg(total)
             .arg(QLatin1String(dia))
             .arg(icms));
  }

  // A whole month of 2013 (May) at the shop: an invoiced purchase and sale
  // typed into the movement document, the sale on credit in two
  // instalments; a consumer note; two sales of the shop's own NF-e, one
  // on credit in two instalments (B, 2 x 10,00) and one cancelled at the
  // authority and given up (A, 1 x 30,00); and coupons on two emulated
  // printers recorded by the register: on the 10th 30,00 and 20,00 on the
  // first and 40,00 on the second, on the 11th 15,00 on the first after a
  // supply of 100,00 and a withdrawal of 30,00; each day of each printer
  // closed by its reduction Z, captured into `sint60a`.
  void MesInteiro() {
    Rede("update cliente set empresa='LOJA'");
    // The recipients' addresses as the NF-e needs them.
    Rede("update cliente set numero='100',bairro='BELA VISTA',cep='01310-100',referencia='' where fantasia='JOSE'");
    Rede("update cliente set cep='40140-000' where fantasia='MARIA'");
    // The goods' tax situation, taxed in full.
    Rede("update estoque set tributaria='000' where tipoproduto='Produto'");
    Rede("delete from impfiscal");
    Rede("delete from sint60a");
    const QString compra =
        DocumentoPeloMovimento(QStringLiteral("Compra"), QStringLiteral("DISTRIBUIDORA"), QStringLiteral("10"),
                               QStringLiteral("1102"), QDate(2013, 5, 2), {{"A", 10, 10}, {"B", 5, 5}});
    EXPECT_EQ(ValorRede("select concat(count(*),' ',round(sum(total),2)) from vendadet where numero='" + compra + "'"),
              "2 125.00");
    const QString faturada = DocumentoPeloMovimento(QStringLiteral("Venda"), QStringLiteral("JOSE"), QStringLiteral("101"),
                                                 QStringLiteral("5102"), QDate(2013, 5, 6), {{"A", 2, 20}});
    EXPECT_EQ(ValorRede("select concat(round(total,2),' ',nf) from venda where numero='" + faturada + "'"), "40.00 101");
    Parcelar(faturada, QStringLiteral("JOSE"), QDate(2013, 5, 6), 2);
    // The consumer note (series D1).
    DocumentoPeloMovimento(QStringLiteral("Venda"), QStringLiteral("MARIA"), QStringLiteral("555"), QStringLiteral("5102"),
                           QDate(2013, 5, 8), {{"B", 1, 10}}, QStringLiteral("D1"));
    // The own NF-e: a sale on credit, and a sale whose note is cancelled.
    Notas = std::make_unique<TNotasEletronicasDoMes>(QStringLiteral("LOJA"), QStringLiteral("BA"));
    VendaNfe = DocumentoPeloMovimento(QStringLiteral("Venda"), QStringLiteral("MARIA"), QString(),
                                      QStringLiteral("5102"), QDate(2013, 5, 7), {{"B", 2, 10}});
    Parcelar(VendaNfe, QStringLiteral("MARIA"), QDate(2013, 5, 7), 2);
    ChaveNfe = Notas->Emitir(VendaNfe, QStringLiteral("MARIA"), QDate(2013, 5, 7));
    EXPECT_EQ(ChaveNfe.size(), 44) << Roteiro.Textos().toStdString();
    const QString cancelada = DocumentoPeloMovimento(QStringLiteral("Venda"), QStringLiteral("JOSE"), QString(),
                                                     QStringLiteral("5102"), QDate(2013, 5, 9), {{"A", 1, 30}});
    ChaveCancelada = Notas->Emitir(cancelada, QStringLiteral("JOSE"), QDate(2013, 5, 9));
    EXPECT_EQ(ChaveCancelada.size(), 44) << Roteiro.Textos().toStdString();
    VendaCancelada = Notas->Cancelar(cancelada, QStringLiteral("JOSE"), QStringLiteral("Venda digitada em duplicidade"),
                                     Roteiro);
    EXPECT_TRUE(VendaCancelada.startsWith(QStringLiteral("CV"))) << Roteiro.Textos().toStdString();
    Notas.reset();
    Rede("update vendadet d inner join venda h on h.numero=d.numero set d.data=h.data");
    TGenericoDb().CriaCaixaPaf(nullptr);
    Ecf = std::make_unique<TDiasEcfDoMes>(ModelosEcf());
    const struct {
      int impressora;
      QDate dia;
      std::vector<qint64> cupons;
      bool caixa;
    } dias[] = {{0, QDate(2013, 5, 10), {3000, 2000}, false},
                {1, QDate(2013, 5, 10), {4000}, false},
                {0, QDate(2013, 5, 11), {1500}, true}};
    int venda = 100;
    for (const auto& d : dias) {
      TEcfEmulada& e = Ecf->Usar(d.impressora, QDateTime(d.dia, QTime(9, 0)));
      if (d.caixa) {
        EXPECT_TRUE(Ecf->Camada().Suprimento(QStringLiteral("100,00"), QStringLiteral("Dinheiro"), QStringLiteral("TROCO")));
        EXPECT_TRUE(Ecf->Camada().Sangria(QStringLiteral("30,00"), QStringLiteral("Dinheiro"), QStringLiteral("BANCO")));
      }
      for (qint64 c : d.cupons) {
        Ecf->Cupom(QStringLiteral("A"), c);
        EXPECT_TRUE(Ecf->GravarCupom(QStringLiteral("VN-0%1").arg(++venda), QStringLiteral("MARIA"),
                                     QStringLiteral("A"), c, 17))
            << Roteiro.Textos().toStdString();
      }
      Ecf->FecharDia();
      // The layer registered its printer in the fiscal tables at the start.
      EXPECT_EQ(ValorRede("select count(*) from impfiscal where empresa='LOJA' and numerofabricacao='" +
                          e.NumeroFabricacao + "'"),
                "1");
    }
    Rede("update vendadet set unidade='UND' where codigo='A' and coalesce(unidade,'')=''");
  }
  // A document of kind `legenda` ("Compra", "Venda") typed into the movement
  // document through its data module: the header saved, then each line by
  // its code, quantity and unit price, saved with the stock and costs it
  // moves. The document's number.
  QString DocumentoPeloMovimento(const QString& legenda, const QString& parte, const QString& nf,
                                 const QString& natureza, const QDate& dia,
                                 const std::vector<std::tuple<QString, double, double>>& linhas,
                                 const QString& serie = QStringLiteral("1")) {
    TGenericoDb db;
    for (void (TGenericoDb::*cria)(QObject*) :
         {&TGenericoDb::CriaContador, &TGenericoDb::CriaCaixa, &TGenericoDb::CriaOcorreu, &TGenericoDb::CriaValidade,
          &TGenericoDb::CriaSerie, &TGenericoDb::CriaSerieCp, &TGenericoDb::CriaSerieVn, &TGenericoDb::CriaGradeMovimento,
          &TGenericoDb::CriaVendedor, &TGenericoDb::CriaTributo})
      (db.*cria)(nullptr);
    Rede("update unidade set relacao=1,unidade=descricao");
    Proceda->DataDisplay.Text = dia.toString(QStringLiteral("dd/MM/yyyy"));
    RestaurarGanchos();
    Ganchos().CalcularIcms = [](const QString&, const TCabecalhoMovimento&) { return TotaisIcms{}; };
    Ganchos().VerificarLimiteCredito = [](const QString&, const std::function<double()>&,
                                          const std::optional<CadastroCredito>&) { return true; };
    // Prices in the shop's own currency.
    const bool converterDolar = ConverterDolar;
    ConverterDolar = true;
    // The document window with its nature-of-operation column.
    struct FormCompra : FormMovimentoTeste {
      bool ColunaVisivel(const QString& c) const override { return c == QLatin1String("NATUREZA"); }
    } form;
    form.Legenda = legenda;
    // The parties' states and their rates, as registered.
    Rede("update fornec set estado=uf");
    Rede("update estoque set cobraricms='T'");
    Rede("update cliente set estado=uf");
    if (ValorRede("select count(*) from estado") == "0")
      Rede("insert into estado (descricao,icmscompra,icmsvenda,icmssubstituicao) values ('BA',18,18,0),"
           "('SP',12,12,0)");
    QString numero;
    {
      TEstoqueArq arq(form);
      arq.EstoqueArqCreate();
      EXPECT_TRUE(arq.VendaAfterInsert()) << Roteiro.Textos().toStdString();
      arq.Venda.Cliente = parte;
      arq.Venda.Nf = nf;
      arq.Venda.Serie = serie;
      arq.Venda.Natureza = natureza;
      arq.Venda.Data = dia;
      // The clerk confirms the date of a past year.
      Roteiro.Responder("SIM");
      EXPECT_TRUE(arq.Gravar()) << Roteiro.Textos().toStdString();
      for (const auto& [codigo, qtde, preco] : linhas) {
        EXPECT_TRUE(arq.VendaDetAfterInsert()) << Roteiro.Textos().toStdString();
        EXPECT_TRUE(arq.VendaDetCODIGOSetText(codigo)) << Roteiro.Textos().toStdString();
        EXPECT_TRUE(arq.VendaDetCODIGOValidate()) << Roteiro.Textos().toStdString();
        EXPECT_TRUE(arq.VendaDetQTDESetText(QString::number(qtde).replace('.', ','))) << Roteiro.Textos().toStdString();
        arq.Item.PrecoVenda = preco;
        arq.Item.Natureza = natureza;
        arq.TotalizarLinha();
        EXPECT_TRUE(arq.GravarItem()) << Roteiro.Textos().toStdString();
      }
      numero = arq.Venda.Numero;
    }
    RestaurarGanchos();
    ConverterDolar = converterDolar;
    return numero;
  }
  // The instalments of a stored sale, split at the payment window: its
  // pre-dated tab, `parcelas` instalments every 30 days from `dia` by
  // "BOLETO", sent to the ledger.
  void Parcelar(const QString& numero, const QString& cliente, const QDate& dia, int parcelas) {
    TGenericoDb db;
    for (void (TGenericoDb::*cria)(QObject*) :
         {&TGenericoDb::CriaRecPag, &TGenericoDb::CriaCaixa, &TGenericoDb::CriaConta, &TGenericoDb::CriaLocFormaPag,
          &TGenericoDb::CriaTmpPagarTmp})
      (db.*cria)(nullptr);
    Proceda->DataDisplay.Text = dia.toString(QStringLiteral("dd/MM/yyyy"));
    Proceda->NumeroCaixa.Text = QStringLiteral("01");
    TPagamentoVenda janela;
    janela.MostrarModal = [] {};
    janela.Os.SetSQL(QStringLiteral("select * from venda where numero=%1 and empresa='LOJA'").arg(TextoSql(numero)));
    janela.PagamentoMostrar(QStringLiteral("LOJA"), numero, QStringLiteral("VENDAS"), QStringLiteral("MERCADORIAS"),
                            QStringLiteral("CAIXA"), QStringLiteral("DINHEIRO"), QString(), QString(),
                            QStringLiteral("Vista-Pre-Cartao-Conta"), cliente, QStringLiteral("JOAO"), dia, 0, 0,
                            QString(), QStringLiteral("01"));
    janela.MudarAba(janela.TSForma->indexOf(janela.PgPreDatado));
    janela.QtdeParcelas->setText(QString::number(parcelas));
    janela.Frequencia->setText(QStringLiteral("30"));
    janela.DataContagem->setText(dia.toString(QStringLiteral("dd/MM/yyyy")));
    janela.CbFormaParcela->setText(QStringLiteral("BOLETO"));
    EXPECT_TRUE(janela.SigaPagamentoClick()) << Roteiro.Textos().toStdString();
    EXPECT_TRUE(janela.EnviarParaContasClick()) << Roteiro.Textos().toStdString();
  }
  // The month's own NF-e: the sale on credit and its key, the cancelled
  // note's key and the cancelled record its movement became.
  std::unique_ptr<TNotasEletronicasDoMes> Notas;
  QString VendaNfe, ChaveNfe, ChaveCancelada, VendaCancelada;

  static QStringList ModelosEcf() {
    return {QStringLiteral("Bematech - MP4000 TH FI"), QStringLiteral("Bematech - MP2100 TH FI")};
  }
  // The emulated printers of the month.
  std::unique_ptr<TDiasEcfDoMes> Ecf;

  // The file of the month of `execucao` (company LOJA, block 0 ticked):
  // block 0, then what `preencher` fills; written to "txt/SpedFiscal.txt",
  // put through the layout checker; gives its lines.
  // Block E with the obligation of the ICMS to pay, as the window takes it
  // (revenue code 0759, due on the 9th of the next month).
  static TObrigacoesIcmsSped ApurarComObrigacao(TPreenchimentoSpedDados& d) {
    const TObrigacoesIcmsSped o = d.PreencherBlocoE(false, false, false);
    if (!o.Conferem()) {
      TReceitaIcmsSped receita;
      receita.CodigoReceita = QStringLiteral("0759");
      receita.DiaVencimento = 9;
      d.AcrescentarE116(o.ARecolher, receita);
    }
    return o;
  }
  // The file's lines; the layout checker's problems must be none, or go to
  // `problemas` when it is given.
  QStringList GerarSped(TExecucaoSped& execucao,
                        const std::function<void(TPreenchimentoSpedDados&, TVnlSPEDFiscal&)>& preencher,
                        QStringList* problemas = nullptr) {
    execucao.EmpresaCaixa = QStringLiteral("LOJA");
    execucao.Bloco0 = true;
    TVnlSPEDFiscal sped;
    QDir().mkpath(Pasta() + "/txt");
    sped.SetPath(Pasta() + "/txt/");
    sped.SetArquivo(QStringLiteral("SpedFiscal.txt"));
    sped.SetDT_INI(execucao.Inicio);
    sped.SetDT_FIN(execucao.Fim);
    TPreenchimentoSpedDados dados(Proceda->VarnelRede, Proceda->VarnelLocal, sped, execucao);
    EXPECT_TRUE(dados.PreencherBloco0());
    preencher(dados, sped);
    sped.GerarArquivo();
    const QString arquivo = Pasta() + "/txt/SpedFiscal.txt";
    if (problemas)
      *problemas = VerificadorEfd::VerificarArquivo(arquivo);
    else
      EXPECT_EQ(VerificadorEfd::VerificarArquivo(arquivo).join('\n'), QString());
    return Linhas(arquivo);
  }

  static QStringList Linhas(const QString& arquivo) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  }
  static QStringList Registros(const QStringList& linhas, const QString& reg) {
    QStringList r;
    for (const QString& l : linhas)
      if (l.startsWith(QLatin1Char('|') + reg + QLatin1Char('|'))) r << l;
    return r;
  }
  static QString Campo(const QString& linha, int n) { return linha.split(QLatin1Char('|')).value(n + 1); }
  // The lines of one document: its C100 whose field `campo` (NUM_DOC, or
  // CHV_NFE for 8) is `valor`, and what follows up to the next C100.
  static QStringList DoDocumento(const QStringList& linhas, const QString& valor, int campo = 7) {
    QStringList r;
    bool dentro = false;
    for (const QString& l : linhas) {
      if (l.startsWith("|C100|")) dentro = Campo(l, campo) == valor;
      else if (!l.startsWith("|C1")) dentro = false;
      if (dentro) r << l;
    }
    return r;
  }
};
