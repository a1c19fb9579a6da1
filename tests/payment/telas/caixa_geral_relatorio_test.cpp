// The cash report dialog and its three reports on the private server: the
// dialog's fields and checks, the closing read from the cash rows, sales and
// service orders down to its printed pages (to PDF), the statement's
// sections and the receipts by payment form.
#include <QApplication>
#include <bit>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>

#include "payment/dados/relatorios_caixa_dados.h"
#include "payment/teste_pagamento.h"
#include "platform/sonda_banco.h"
#include "payment/telas/caixa_geral_relatorio.h"
#include "payment/telas/relatorios_caixa_impressos.h"
#include "printing/pre_impressao_relatorio.h"
#include "reports/generico02.h"
#include "schema/carga_configuracao.h"
#include "schema/generico_db.h"
#include "shell/teclado_teste.h"
#include "shared/vizinhos.h"
#include "support/impressora_arquivo.h"

namespace {

class RelatorioDeCaixa : public TesteComImpressoraArquivo {
protected:
  void SetUp() override {
    TesteComImpressoraArquivo::SetUp();
    PrepararCaixa(*Proceda, QStringLiteral("12:30"));
    Proceda->MultiEmpresa.Text = QStringLiteral("N");
    Proceda->NomeEmpresa.Text = QStringLiteral("LOJA ÁGUIA");
    Variaveis->SistemaAtivo = QStringLiteral("Frente de Caixa");
    Vizinhos().LiberacaoAutorizacao = [this](const QString&, const QString& funcao, const QString& assunto, bool,
                                             int, double, const QString&) {
      Liberacoes << funcao + '|' + assunto;
      return Liberar;
    };
    // The previews: the closing's and the statement's through the hub's
    // report set-up, the receipts' through the shared print entry.
    anterior = TRelatorio::Visualizador();
    anteriorMostrado = RelatorioMostrado();
    TRelatorio::Visualizador() = RelatorioMostrado() = [this](TRelatorio& r) {
      ++Previas;
      if (AoVisualizar) AoVisualizar(r);
    };
  }
  void TearDown() override {
    TRelatorio::Visualizador() = anterior;
    RelatorioMostrado() = anteriorMostrado;
    Vizinhos().LiberacaoAutorizacao = nullptr;
    Proceda->AoRegistrarEvento = nullptr;
    DefinirRoteiroModal(nullptr);
    ImprimeAmarelo = false;
    Tabelas.reset();
    TesteComImpressoraArquivo::TearDown();
  }
  QString V(const QString& sql) { return Valor(sql, Nome()); }
  QByteArray Ler(const QString& arquivo) {
    QFile f(Pasta() + '/' + arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  QString T(const QString& sql) { return Valor(sql, Nome() + "tmp"); }
  // The tables the closing reads, their declarations kept for the test
  // (a work table missing is made from them).
  void CriarTabelasFechamento() {
    Tabelas = std::make_unique<TGenericoDb>();
    Tabelas->CriaCaixa();
    Tabelas->CriaVenda();
    Tabelas->CriaVendaDet();
    Tabelas->CriaOs();
    Tabelas->CriaOsDet();
    Tabelas->CriaRecPag();
    Tabelas->CriaEstoque();
  }
  std::unique_ptr<TGenericoDb> Tabelas;
  // A cash row of 01/03/2024 (12:00 unless given).
  void Caixa(const QString& forma, const QString& vendedor, double valor, const QString& cliente = "Integrax",
             const QString& operador = "ANA", const QString& caixa = "01", const QString& documento = "D",
             const QString& hora = "12:00:00") {
    Sql(QStringLiteral("insert into caixa (Empresa,DataEmissao,DataHoraEmissao,Cliente,FormaPagamento,Documento,"
                       "NumeroDocumento,Valor,Vendedor,Desconto,Operador,NumeroCaixa) values ('MATRIZ','2024-03-01',"
                       "'2024-03-01 %1','%2','%3','%4','%4',%5,'%6',0,'%7','%8')")
            .arg(hora, cliente, forma, documento)
            .arg(valor)
            .arg(vendedor, operador, caixa),
        Nome());
  }
  // A dialog prepared as its callers create it (release granted).
  std::unique_ptr<TCaixaGeralRelatorio> Dialogo() {
    auto d = std::make_unique<TCaixaGeralRelatorio>();
    EXPECT_TRUE(d->FormCreate());
    d->MostrarModal = [] {};
    return d;
  }
  bool Liberar = true;
  QStringList Liberacoes;
  int Previas = 0;
  std::function<void(TRelatorio&)> AoVisualizar;
  std::function<void(TRelatorio&)> anterior, anteriorMostrado;
};

TEST_F(RelatorioDeCaixa, DialogoEmpresasLiberacaoEOpcoes) {
  // One company: the company field hidden and empty; the release asked with
  // the register in its reason.
  {
    auto d = Dialogo();
    EXPECT_TRUE(d->CbEmpresa->isHidden());
    EXPECT_TRUE(d->CbEmpresa->text().isEmpty());
    EXPECT_EQ(d->CbOperador->text(), "ANA");
    EXPECT_EQ(d->EdCaixa->text(), "01");
    EXPECT_EQ(d->DataInicioSangria->text(), "01/03/2024");
    EXPECT_EQ(Liberacoes, QStringList{"RelatorioCaixaTela|Liberação de para emitir relatório de caixa, local caixa [01]"});
    // Option 2: both fields take the date and time.
    d->CkCaixaTelaHora->click();
    EXPECT_EQ(d->DataInicioSangria->inputMask(), "99/99/9999 99:99");
    EXPECT_EQ(d->DataFimSangria->text(), "01/03/2024 12:30");
    d->CkDemonstrativoVenda->click();
    EXPECT_EQ(d->DataFimSangria->text(), "01/03/2024");
  }
  // Several companies, a user without the right: the default company, fixed and silver.
  Proceda->MultiEmpresa.Text = QStringLiteral("S");
  {
    auto d = Dialogo();
    EXPECT_FALSE(d->CbEmpresa->isHidden());
    EXPECT_EQ(d->CbEmpresa->text(), "MATRIZ");
    EXPECT_FALSE(d->CbEmpresa->isEnabled());
    EXPECT_TRUE(d->CbEmpresa->styleSheet().contains("#C0C0C0"));
  }
  // A refused release shows nothing.
  Liberar = false;
  int mostrados = 0;
  DefinirRoteiroModal([&](QDialog&) {
    ++mostrados;
    return 0;
  });
  AbrirRelatorioCaixa();
  EXPECT_EQ(mostrados, 0);
  Liberar = true;
  AbrirRelatorioCaixa();
  EXPECT_EQ(mostrados, 1);
}

TEST_F(RelatorioDeCaixa, DialogoTeclasEDatas) {
  auto d = Dialogo();
  d->show();
  d->activateWindow();
  // With VARNEL_CAPTURA naming a folder, the dialog is kept there as a picture.
  if (const QString captura = qEnvironmentVariable("VARNEL_CAPTURA"); !captura.isEmpty()) {
    d->executar();
    QCoreApplication::processEvents();
    d->grab().save(captura + "/relatorio-caixa.png");
  }
  // The focus on an option shows that option's fields.
  d->CkDemonstrativoVenda->setFocus();
  QCoreApplication::processEvents();
  EXPECT_TRUE(d->CbOperador->isHidden());
  EXPECT_FALSE(d->CkDiretoImpressora->isHidden());
  d->CkCaixaTela->setFocus();
  QCoreApplication::processEvents();
  EXPECT_FALSE(d->CbOperador->isHidden());
  EXPECT_FALSE(d->CkOs->isHidden());

  // Enter moves on; a key in the end date while it differs from the start
  // means all users.
  d->DataInicioSangria->setFocus();
  d->DataInicioSangria->setCursorPosition(0);
  Digitar("28022024");
  EXPECT_EQ(d->DataInicioSangria->text(), "28/02/2024");
  EXPECT_TRUE(d->DataInicioSangria->styleSheet().contains("#FFFF80"));
  Tecla(Qt::Key_Return, "\r");
  EXPECT_EQ(NomeFocado(), "DataFimSangria");
  EXPECT_FALSE(d->CkOperador->isChecked());
  Tecla(Qt::Key_Home);
  EXPECT_TRUE(d->CkOperador->isChecked());
  EXPECT_TRUE(d->CbOperador->text().isEmpty());
  d->CkOperador->setChecked(false);
  EXPECT_EQ(d->CbOperador->text(), "ANA");

  // A date that is no date: told, the focus back on the field, nothing run.
  d->DataFimSangria->setText("31/02/2024");
  d->SangriaSigaClick();
  EXPECT_TRUE(Roteiro.Mostrou("a data Fim da Sangria do Caixa está Incorreta, por favor Verifique."))
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(Previas, 0);
  d->hide();
}

TEST_F(RelatorioDeCaixa, FechamentoDoDialogoAteAsPaginas) {
  CriarTabelasFechamento();
  // Read by date (or date and time) and document.
  Caixa("DINHEIRO", "JOAO", 999, "MARIA", "ANA", "01", "D0", "09:00:00");  // before the hour of option 2
  Caixa(" CAIXA INICIAL", "DINHEIRO", 100, "Integrax", "ANA", "01", "D1");
  Caixa("DINHEIRO", "JOAO", 90, "MARIA", "ANA", "01", "D2");
  Caixa("( - ) SANGRIA BANCO", "DINHEIRO", -30, "Integrax", "ANA", "01", "D3");
  Caixa("( - ) Troco", "DINHEIRO", -5, "MARIA", "ANA", "01", "D4");
  Caixa("( # ) Troca de Mercadoria", "", 20, "MARIA", "ANA", "01", "D5");
  Sql("insert into venda (empresa,numero,tipo,data,cliente,vendedor,operador,total,descontototal,maquina) values "
      "('MATRIZ','VN-00000001/24','1','2024-03-01','MARIA','JOAO','ANA',90,10,'01')",
      Nome());
  Sql("insert into vendadet (empresa,numero,tipo,codigo,descricao,qtde,precovenda,vldesconto,total,maquina) values "
      "('MATRIZ','VN-00000001/24','1','P1','PAO',2,50,1,99,'01'),"
      "('MATRIZ','VN-00000001/24','1','S1','ENTREGA',1,10,0,10,'01'),"
      "('MATRIZ','VN-00000001/24','X','P1','PAO',9,50,0,450,'01')",
      Nome());
  Sql("insert into estoque (empresa,codigo,tipoproduto,fornecedor) values ('MATRIZ','P1','Produto','MOINHO'),"
      "('MATRIZ','S1','Serviço','')",
      Nome());
  // A paid service order (by its invoice) and one without a title.
  Sql("insert into os (empresa,numero,nf,tipo,data,cliente,vendedor,operador,total,descontototal,maquina) values "
      "('MATRIZ','OS-00000001/24','000123','0','2024-03-01','JOSE','JOAO','ANA',200,5,'01'),"
      "('MATRIZ','OS-00000002/24','','0','2024-03-01','JOSE','JOAO','ANA',300,0,'01')",
      Nome());
  Sql("insert into recpag (empresa,documento,tipo,valorprevisto) values ('MATRIZ','000123-F01','4',200)", Nome());

  QStringList impresso;
  QString emCaixa, vendas, saidas, vendedor;
  std::vector<QColor> cores;
  AoVisualizar = [&](TRelatorio& r) {
    auto* f = dynamic_cast<TRelatorioFechamentoCaixaImp*>(&r);
    ASSERT_NE(f, nullptr);
    ImpressoraDesenho().SaidaPdf(Pasta() + "/fechamento.pdf");
    ASSERT_TRUE(f->Print());
    impresso = f->TextosImpressos();
    cores = f->CoresLinhas();
    emCaixa = f->TotalVenda->text();
    vendas = f->Vendas->text();
    saidas = f->TotalSaida->text();
    vendedor = f->TotalVendedor->text();
    if (const QString captura = qEnvironmentVariable("VARNEL_CAPTURA"); !captura.isEmpty()) {
      QImage pagina(QSize(794, 1123), QImage::Format_RGB32);
      pagina.fill(Qt::white);
      QPainter pintor(&pagina);
      f->PrepararPaginas(pintor);
      f->PintarFolha(pintor, 0);
      pintor.end();
      pagina.save(captura + "/fechamento-caixa-relatorio.png");
    }
  };

  // Option 1 through the keys: the dates typed, Siga pressed.
  auto d = Dialogo();
  for (const QSize tela : {QSize(1024, 768), QSize(1366, 768)}) {
    d->adjustSize();
    EXPECT_LE(d->width(), tela.width());
    EXPECT_LE(d->height(), tela.height());
  }
  d->show();
  d->activateWindow();
  ImprimeAmarelo = true;
  d->DataInicioSangria->setFocus();
  d->DataInicioSangria->setCursorPosition(0);
  Digitar("01032024");
  Tecla(Qt::Key_Return, "\r");
  Digitar("01032024");
  d->SangriaSiga->setFocus();
  Tecla(Qt::Key_Space, " ");
  ASSERT_EQ(Previas, 1) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select count(*) from " + TFormProceda::TabelaLogDoMes(QDate::currentDate()) +
              " where operacao like 'Relat%rio' and detalhe like '%Relatório de Caixa'"),
            "1");
  EXPECT_TRUE(d->PnProgresso->isHidden());
  // Without "Mostre Todas as Vendas": no sale rows, the paid order counted.
  EXPECT_EQ(T("select group_concat(concat(tipo,':',coalesce(forma,''),':',coalesce(numero,''),':',round(valor,2)) "
              "order by recno separator ';') from fimdia"),
            "C:DINHEIRO::1154.00;C: CAIXA INICIAL::100.00;C:( - ) SANGRIA BANCO::-30.00;C:( - ) Troco::-5.00;"
            "D:( # ) Troca de Mercadoria::20.00;F:JOAO::1089.00;G::OS-00000001/24:0.00");
  EXPECT_EQ(emCaixa, "1.154,00");
  EXPECT_EQ(vendas, "200,00");
  EXPECT_EQ(saidas, "-35,00");
  EXPECT_EQ(vendedor, "1.084,00");
  EXPECT_TRUE(Ler("fechamento.pdf").startsWith("%PDF-"));
  EXPECT_EQ(impresso.value(0), "Total por Forma de Pagamento");
  EXPECT_TRUE(impresso.contains("100,00| CAIXA INICIAL")) << impresso.join('\n').toStdString();
  EXPECT_TRUE(impresso.contains("20,00|( # ) Troca de Mercadoria|Total por Vendedor"));
  EXPECT_TRUE(impresso.last().startsWith("Ass. Operador"));
  ASSERT_GE(cores.size(), 2u);
  EXPECT_NE(cores[0], cores[1]);  // rows alternate in yellow

  // Option 2 with the sales and the items: the cash rows by the hour, the
  // sales by the day; the item headings once; the preview chose another
  // printer, so the report is printed there again.
  ImprimeAmarelo = false;
  d->CkCaixaTelaHora->click();
  d->DataInicioSangria->setText("01/03/2024 10:00");
  d->DataFimSangria->setText("01/03/2024 23:59");
  d->CkVendas->setChecked(true);
  d->CkProdutos->setChecked(true);
  AoVisualizar = [&](TRelatorio& r) {
    auto* f = dynamic_cast<TRelatorioFechamentoCaixaImp*>(&r);
    ASSERT_NE(f, nullptr);
    r.Prepare();
    impresso = f->TextosImpressos();
    Proceda->ImpressoraNova.Text = QString::number(Proceda->ImpressoraAtual.Text.toInt() + 1);
    Proceda->PaginaInicial.Text = "1";
    Proceda->PaginaFinal.Text = "1";
  };
  QFile::remove(Pasta() + "/laser.prn.pdf");
  d->SangriaSigaClick();
  EXPECT_EQ(Previas, 2);
  EXPECT_TRUE(QFile::exists(Pasta() + "/laser.prn.pdf"));
  Proceda->ImpressoraNova.Text = Proceda->ImpressoraAtual.Text;
  EXPECT_EQ(T("select round(valor,2) from fimdia where forma='DINHEIRO'"), "155");
  EXPECT_EQ(T("select count(*) from fimdia where tipo='G'"), "2");
  EXPECT_EQ(T("select group_concat(concat(codigo,':',coalesce(fornecedor,'')) order by recno) from fimdia "
              "where tipo='I'"),
            "P1:MOINHO,S1:");
  EXPECT_EQ(impresso.count("Número|Código|Cód Fab|Descrição|Fabricante|Qtde|Desc|Acrés|Total|VN-00000001/24|P1||PAO|"
                           "MOINHO|2|1,00|0,00|99,00"),
            1)
      << impresso.join('\n').toStdString();
  EXPECT_TRUE(impresso.contains("VN-00000001/24|S1||ENTREGA||1|0,00|0,00|10,00"));
  EXPECT_TRUE(impresso.contains("VN-00000001/24|MARIA|JOAO||01/03/2024|10,00|90,00"));
  d->hide();
}

// The closing is laid out from the rows it writes, taken as the table keeps
// them: every value and the order "Tipo,Forma,Recno" equal what reading the
// table back gives, for texts beyond their column or outside Latin-1,
// amounts beyond four places, no date, payment texts that differ in case,
// accents and blanks, and codes the server orders with or without texts.
TEST_F(RelatorioDeCaixa, LinhasGravadasSaoAsQueATabelaLe) {
  TGenericoDb db;
  db.CriaTmpFimDia();
  using RelatorioCaixa::TLinhaFimDia;
  std::vector<TLinhaFimDia> linhas;
  const auto linha = [&](const char* tipo, const QString& forma, double valor) -> TLinhaFimDia& {
    TLinhaFimDia l;
    l.Tipo = QString::fromLatin1(tipo);
    l.Forma = forma;
    l.Valor = valor;
    linhas.push_back(l);
    return linhas.back();
  };
  const double valores[] = {123.45675, -0.00015, 0.33335, 1e-5, -2.5e-5, 0.99995, 1.23456789, 1548.52, -0.0};
  const char* const formas[] = {"DINHEIRO", "dinheiro ", " CAIXA INICIAL", "( - ) SANGRIA", "Ágio", "agua",
                                "Zé", "Ébano", "ébano", "( + ) REFORCO", "CARTÃO", ""};
  int k = 0;
  for (const char* f : formas) linha("C", QString::fromUtf8(f), valores[k++ % 9]);
  linha("D", QString(), 0);
  for (const char* f : {"MARIA", "ana", "José", "JOSE"}) linha("E", QString::fromUtf8(f), valores[k++ % 9]);
  linha("F", QStringLiteral("Beto"), 3);
  for (int i = 0; i < 6; ++i) {
    TLinhaFimDia& g = linha(i % 2 ? "I" : "G", QString(), 0);
    g.Numero = QStringLiteral("VN-%1/24").arg(i, 8, 10, QLatin1Char('0'));
    g.Cliente = QString(70, QLatin1Char('C')) + QString::number(i);  // beyond its 60 characters
    g.Vendedor = QStringLiteral("João € Silva");                       // the euro is not Latin-1
    g.Descricao = QString(90, QLatin1Char('d'));
    g.Data = i == 2 ? QDate() : QDate(2024, 3, 1 + i);
    g.Qtde = valores[k++ % 9];
    g.TotalProdutos = valores[k++ % 9];
    g.DescontoTotal = valores[k++ % 9];
  }
  linha("3", QStringLiteral("b"), 1);
  linha("3", QStringLiteral("A"), 2);
  linha("1", QString(), 0).Totalizador = QString(210, QLatin1Char('t'));
  GravarFimDia(Proceda->Tmp, linhas);
  const std::vector<TLinhaFimDia> gravadas = FimDiaGravada(Proceda->Tmp, linhas);

  TConsulta q(&Proceda->Tmp);
  q.SetSQL("select * from fimdia order by Tipo,Forma,Recno");
  q.Open();
  ASSERT_EQ(size_t(q.RecordCount()), gravadas.size());
  const auto s = [&](const char* c) { return q.FieldByName(c).AsString(); };
  const auto v = [&](const char* c) { return q.FieldByName(c).IsNull() ? 0.0 : q.FieldByName(c).AsFloat(); };
  for (const TLinhaFimDia& g : gravadas) {
    const std::string onde = s("recno").toStdString() + " " + s("tipo").toStdString() + " " + s("forma").toStdString();
    EXPECT_EQ(g.Tipo, s("tipo")) << onde;
    EXPECT_EQ(g.Forma, s("forma")) << onde;
    for (const auto& [campo, texto] : {std::pair{"numero", g.Numero}, {"cliente", g.Cliente}, {"vendedor", g.Vendedor},
                                       {"cupomfiscal", g.CupomFiscal}, {"codigo", g.Codigo}, {"descricao", g.Descricao},
                                       {"codigofornecedor", g.CodigoFornecedor}, {"fornecedor", g.Fornecedor},
                                       {"totalizador", g.Totalizador}})
      EXPECT_EQ(texto, s(campo)) << onde << " " << campo;
    for (const auto& [campo, valor] : {std::pair{"valor", g.Valor}, {"descontototal", g.DescontoTotal},
                                       {"total", g.Total}, {"precovenda", g.PrecoVenda}, {"qtde", g.Qtde},
                                       {"vldesconto", g.VlDesconto}, {"vlacrescimo", g.VlAcrescimo},
                                       {"totalprodutos", g.TotalProdutos}})
      EXPECT_EQ(std::bit_cast<quint64>(valor), std::bit_cast<quint64>(v(campo))) << onde << " " << campo << " " << valor;
    EXPECT_EQ(g.Data, q.FieldByName("data").IsNull() ? QDate() : q.FieldByName("data").AsDate()) << onde;
    q.Next();
  }
  EXPECT_EQ(gravadas.front().Tipo, "1");
  EXPECT_EQ(gravadas.back().Tipo, "I");
}

TEST_F(RelatorioDeCaixa, DemonstrativoComUsuarioOculto) {
  TGenericoDb db;
  db.CriaCaixa();
  db.CriaVenda();
  db.CriaRecPag();
  Caixa(" CAIXA INICIAL", "DINHEIRO", 100);
  Caixa(" CAIXA INICIAL", "DINHEIRO", 50, "Integrax", "ANA", "01", "D2");
  Caixa("DINHEIRO", "JOAO", 70, "MARIA", "BETO");  // another user's drawer
  Sql("insert into venda (empresa,numero,tipo,data,cliente,vendedor,operador,total,descontototal,maquina) values "
      "('MATRIZ','VN-00000001/24','1','2024-03-01','MARIA','JOAO','BETO',90,10,'01'),"
      "('MATRIZ','VN-00000002/24','C','2024-03-01','JOSE','JOAO','BETO',0,0,'01')",
      Nome());
  Sql("insert into recpag (empresa,documento,tipo,formapagamento,valorprevisto,datadocumento,maquina,cliente) values "
      "('MATRIZ','VN-0000001-F01','2','CREDIARIO',45,'2024-03-01','01','MARIA'),"
      "('MATRIZ','VN-0000001-F02','2','CARTÃO VISA',45,'2024-03-01','01','MARIA')",
      Nome());
  QStringList impresso;
  AoVisualizar = [&](TRelatorio& r) {
    auto* f = dynamic_cast<TDemonstrativoVenda*>(&r);
    ASSERT_NE(f, nullptr);
    ImpressoraDesenho().SaidaPdf(Pasta() + "/demonstrativo.pdf");
    ASSERT_TRUE(f->Print());
    impresso = f->TextosImpressos();
  };
  auto d = Dialogo();
  d->CkDemonstrativoVenda->click();
  d->SangriaSigaClick();
  ASSERT_EQ(Previas, 1) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(Ler("demonstrativo.pdf").startsWith("%PDF-"));
  // Printed by section; the hidden user field keeps only ANA's cash rows,
  // never narrowing the sales or the titles.
  ASSERT_GE(impresso.size(), 20);
  EXPECT_EQ(impresso[0], "-- Resumo Geral ---------------------------------------------------------------");
  EXPECT_EQ(impresso[1], "Saldo Inicial do Caixa    (+)    150,00");
  EXPECT_EQ(impresso[2], "Total Bruto das Venda     (+)    100,00");
  EXPECT_TRUE(impresso.contains("-- Tipos de Recebimento -------------------------------------------------------"));
  EXPECT_TRUE(impresso.contains(QString("DINHEIRO").leftJustified(40) + "   " + "    150,00"));
  EXPECT_TRUE(impresso.contains("Numero Pendencias = 000001" + QString(43, ' ') + "     45,00"));
  EXPECT_TRUE(impresso.contains("Numero de Vendas = 000001" + QString(19, ' ') + "    100,00-10,00%  10,00-     90,00"));
  EXPECT_EQ(T("select count(*) from fimdia where tipo='7' and totalizador like 'VN-00000002/24%'"), "1");
}

// The closing and the statement send the same statements whatever the rows:
// the event row (and the server's clock when the hub reads it), the
// period's reads once each (the closing's sales with their lines), the work
// table emptied and filled by one write
// (never emptied again before the reads), the closing's widths, the
// statement's rows read back.
// A scratch database without the work table (a new terminal) gets it as the
// report writes, the report shown all the same.
TEST_F(RelatorioDeCaixa, ComandosDosRelatoriosNaoCrescemComAsLinhas) {
  CriarTabelasFechamento();
  struct Caso {
    const char* Nome;
    QRadioButton* TCaixaGeralRelatorio::*Opcao;
    int Comandos;
  };
  const Caso casos[] = {{"fechamento", &TCaixaGeralRelatorio::CkCaixaTela, 9},
                        {"demonstrativo", &TCaixaGeralRelatorio::CkDemonstrativoVenda, 8}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.Nome);
    auto d = Dialogo();
    d->DataInicioSangria->setText("01/03/2024");
    d->DataFimSangria->setText("01/03/2024");
    (d.get()->*c.Opcao)->click();
    d->CkVendas->setChecked(true);
    d->CkProdutos->setChecked(true);
    Sql("drop table if exists fimdia", Nome() + "tmp");
    for (int linhas : {3, 60}) {
      SCOPED_TRACE(linhas);
      Sql("delete from caixa", Nome());
      Sql("delete from venda", Nome());
      Sql("delete from vendadet", Nome());
      for (int i = 0; i < linhas; ++i) {
        Caixa(i % 2 ? "DINHEIRO" : "CHEQUE", "JOAO", 10 + i, "MARIA", "ANA", "01", QStringLiteral("D%1").arg(i));
        Sql(QStringLiteral("insert into venda (empresa,numero,tipo,data,cliente,vendedor,operador,total,descontototal,"
                           "maquina) values ('MATRIZ','VN-%1/24','1','2024-03-01','MARIA','JOAO','ANA',10,0,'01')")
                .arg(i, 8, 10, QLatin1Char('0')),
            Nome());
        Sql(QStringLiteral("insert into vendadet (empresa,numero,tipo,codigo,descricao,qtde,precovenda,vldesconto,"
                           "total,maquina) values ('MATRIZ','VN-%1/24','1','P1','PAO',1,10,0,10,'01')")
                .arg(i, 8, 10, QLatin1Char('0')),
            Nome());
      }
      // Once to meet the work table as the terminal finds it, then counted.
      const int previas = Previas;
      d->SangriaSigaClick();
      ASSERT_EQ(Previas, previas + 1) << Roteiro.Textos().toStdString();
      QStringList enviados;
      SondaDoBanco().AoEnviar = [&enviados](const TConexao&, const QByteArray& sql) {
        enviados << QString::fromLatin1(sql.left(80));
      };
      d->SangriaSigaClick();
      SondaDoBanco().AoEnviar = nullptr;
      ASSERT_EQ(Previas, previas + 2) << Roteiro.Textos().toStdString();
      EXPECT_LE(enviados.size(), c.Comandos) << enviados.join('\n').toStdString();
      EXPECT_EQ(enviados.filter(QRegularExpression("^delete from fimdia")).size(), 1)
          << enviados.join('\n').toStdString();
      // The closing's sales are read with their lines, once.
      if (c.Opcao == &TCaixaGeralRelatorio::CkCaixaTela) {
        EXPECT_EQ(enviados.filter(QRegularExpression("^select d\\.numero,d\\.maquina")).size(), 1)
            << enviados.join('\n').toStdString();
      }
      EXPECT_GT(T("select count(*) from fimdia").toInt(), 0);
    }
  }
}

TEST_F(RelatorioDeCaixa, RecebimentosPorForma) {
  TGenericoDb db;
  db.CriaCaixa();
  Caixa("DINHEIRO", "JOAO", 50, "MARIA", "ANA", "01", "VN-00000002/24");
  Caixa(" CAIXA INICIAL", "DINHEIRO", 100, "Integrax", "ANA", "01", "10:00:0012345");
  Caixa("CHEQUE", "JOAO", 80, "JOSE", "ANA", "01", "VN-00000001/24");
  Caixa("DINHEIRO", "JOAO", 40, "PAULO", "ANA", "01", "VN-00000001/24");
  Caixa("( - ) SANGRIA", "DINHEIRO", -30, "Integrax", "ANA", "01", "12:00:0054321");
  double total = -1;
  int paginas = 0;
  QString titulo;
  AoVisualizar = [&](TRelatorio& r) {
    auto* s = dynamic_cast<TRelatorioSecoes*>(&r);
    ASSERT_NE(s, nullptr);
    total = s->ValorExpressao(QStringLiteral("SUM(MoviTot.ValorEntrada)"));
    ImpressoraDesenho().SaidaPdf(Pasta() + "/recebimentos.pdf");
    ASSERT_TRUE(r.Print());
    paginas = ImpressoraDesenho().Paginas();
    titulo = s->TituloPrincipal->text();
  };
  auto d = Dialogo();
  d->CkDetalheRecebimento->click();
  d->SangriaSigaClick();
  ASSERT_EQ(Previas, 1) << Roteiro.Textos().toStdString();
  EXPECT_EQ(T("select group_concat(concat(descricao,'=',round(valorentrada,2)) order by descricao) from movitot"),
            " CAIXA INICIAL=100.00,CHEQUE=80.00,DINHEIRO=60.00");
  EXPECT_EQ(T("select group_concat(grupo order by grupo) from moviment where descricao='DINHEIRO'"),
            "12:00:00,VN-00000001/24,VN-00000002/24");
  EXPECT_DOUBLE_EQ(total, 240);
  EXPECT_EQ(titulo, "Recebimento Detalhado no Caixa");
  EXPECT_GE(paginas, 1);
  EXPECT_TRUE(Ler("recebimentos.pdf").startsWith("%PDF-"));

  // An empty period: the titles and a zero total.
  d->DataInicioSangria->setText("01/01/2020");
  d->DataFimSangria->setText("01/01/2020");
  d->SangriaSigaClick();
  EXPECT_EQ(Previas, 2);
  EXPECT_DOUBLE_EQ(total, 0);
  EXPECT_EQ(titulo, "Recebimento Detalhado no Caixa");
}

}  // namespace
