// The restaurant's cash movement report on the server: a day's cash rows,
// sales and lines run through the dialog into `fimdia` and "txt/relg.txt",
// the desk and the period's bounds, the tables without a receivable, the
// saved profile, a wrong date, and the print's routes (drawn thermal and
// "Procomp" read back from their PDF, raw bytes, the fiscal printer's
// management report).
#include "restaurant/preconta_teste.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QTabWidget>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>

#include "fiscal_printer/dia_fiscal_teste.h"
#include "reports/telas/grafico_melhor_vendedor.h"
#include "restaurant/dados/relatorio_melvora_dados.h"
#include "restaurant/regras/relatorio_melvora.h"
#include "restaurant/telas/melvora_relatorio.h"
#include "shared/dados/relogio_data_hora.h"

using namespace RelatorioMelvora;

namespace {

class RelatorioRestaurante : public TestePreConta {
protected:
  void SetUp() override {
    TestePreConta::SetUp();
    Db->CriaTmpFimDia();
    Db->CriaEmpresa();
    m_relogio = RelogioServidor();
    RelogioServidor() = [] { return QDateTime(QDate(2025, 3, 14), QTime(23, 30)); };
  }
  void TearDown() override {
    RelogioServidor() = m_relogio;
    TestePreConta::TearDown();
  }
  // A cash row of the day (14/03/2025) at a time.
  void Caixa(const QString& forma, double valor, const QString& vendedor = QString(),
             const QString& documento = "VN-00000001/25", const QString& caixa = "A1",
             const QString& numeroDoc = "Mesa 005", const QString& hora = "20:10:00") {
    Rede(QStringLiteral("insert into caixa (Empresa,Documento,NumeroDocumento,Operador,NumeroCaixa,FormaPagamento,"
                        "Vendedor,Valor,DataHoraEmissao,DataEmissao) values ('','%1','%2','ANA','%3','%4','%5',%6,"
                        "'2025-03-14 %7','2025-03-14')")
             .arg(documento, numeroDoc, caixa, forma, vendedor, QString::number(valor), hora));
  }
  // A table sale with one line of `codigo`.
  void Venda(const QString& numero, const QString& hora, double total, int pessoas, const QString& maquina = "A1",
             const QString& codigo = "R1", const QString& tipo = "1") {
    Rede(QStringLiteral("insert into venda (Empresa,Numero,Maquina,Tipo,placa,operador,vendedor,Cliente,emissao,Data,"
                        "Frete,Total,DescontoTotal) values ('','%1','%2','%3','Mesa 005','ANA','JOAO','MARIA',"
                        "'2025-03-14 %4','2025-03-14',%5,%6,0)")
             .arg(numero, maquina, tipo, hora, QString::number(pessoas), QString::number(total)));
    Rede(QStringLiteral("insert into vendadet (empresa,numero,codigo,descricao,qtde,total,tipo,vendedor,data) values "
                        "('','%1','%2','ITEM %2',1,%3,'1','JOAO','2025-03-14')")
             .arg(numero, codigo, QString::number(total)));
  }
  // The dialog opened as the hall opens it, `corpo` run while it is up.
  void Dialogo(const std::function<void(TMelvoraRelatorio&)>& corpo, const QString& caixa = QString()) {
    DefinirRoteiroModal([&](QDialog& d) {
      d.show();
      corpo(static_cast<TMelvoraRelatorio&>(d));
      d.close();
      return 0;
    });
    (new TMelvoraRelatorio)->Executar(QString(), QString(), caixa);
    DefinirRoteiroModal(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // A run of the day with these sections ticked; the text shown.
  QStringList Rodar(const QStringList& secoes, const QString& caixa = QString(),
                    const QString& inicio = "14/03/2025 00:01", const QString& fim = "14/03/2025 23:59") {
    QStringList texto;
    Dialogo(
        [&](TMelvoraRelatorio& f) {
          f.DataInicioSangria->setText(inicio);
          f.DataFimSangria->setText(fim);
          f.DesmarcarTudoClick();
          for (const QString& s : secoes) f.CbTipo->findItems(s, Qt::MatchExactly).value(0)->setCheckState(Qt::Checked);
          f.SangriaSigaClick();
          EXPECT_TRUE(f.PnMemoSangria->isVisible()) << Roteiro.Textos().toStdString();
          texto = f.MemoSangria->toPlainText().split('\n');
        },
        caixa);
    return texto;
  }
  QStringList Salvo() {
    QFile f(Proceda->PastaPrograma() + "/txt/relg.txt");
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList l = QString::fromLatin1(f.readAll()).split("\r\n");
    l.removeLast();
    return l;
  }
  static QString Linha(const QStringList& texto, const QString& inicio) {
    for (const QString& l : texto)
      if (l.startsWith(inicio)) return l;
    return QString();
  }
  QString Tmp(const QString& sql) { return Valor(sql, Proceda->Tmp.Database); }

  // The day of the example: the drawer, two payments, a tip, a withdrawal,
  // the change, a cancelled item; three sales at 20h for 7 people.
  void Dia() {
    Caixa(" CAIXA INICIAL", 100);
    Caixa("DINHEIRO", 250);
    Caixa("CARTAO", 150);
    Caixa("REPIQUE", 20, "JOAO");
    Caixa("( - ) Sangria", -50);
    Caixa("( - ) Troco", -10);
    Caixa("COCA COLA LATA", 1, "JOAO", "CV(000005)", "A1", "005");
    Venda("VN-00000001/25", "20:05:00", 100, 2);
    Venda("VN-00000002/25", "20:30:00", 150, 2);
    Venda("VN-00000003/25", "20:59:59", 150, 3);
  }

private:
  std::function<QDateTime()> m_relogio;
};

TEST_F(RelatorioRestaurante, DiaDeCaixaNoArquivoENaTabelaDeTrabalho) {
  Dia();
  const QStringList texto = Rodar({kTotalizador, kRepique, kCancelados, kPorHora});
  // What the memo shows is the saved file.
  EXPECT_EQ(texto, Salvo());
  EXPECT_EQ(texto.value(0), "");
  EXPECT_EQ(texto.value(1), "Cantina da Serra Grande Ltda");
  EXPECT_EQ(texto.value(2), "Fechamento de Caixa - 14/03/2025 23:30:00");
  EXPECT_EQ(texto.value(3), "Periodo (14/03/2025 00:01) a (14/03/2025 23:59)");
  // Only the payment forms, each amount ending in column 46.
  const int t = int(texto.indexOf("           Totalizadores Financeiros            "));
  ASSERT_GT(t, 0) << texto.join('\n').toStdString();
  EXPECT_EQ(texto.mid(t + 2, 3),
            QStringList({"  CARTAO" + QString(27, ' ') + " " + QString(4, ' ') + "150,00",
                         "  DINHEIRO" + QString(25, ' ') + " " + QString(4, ' ') + "250,00", QString(48, '-')}));
  for (const char* r : {"  Caixa Inicial ---- ", "  Recebido --------- ", "  ( - ) Troco     -- ", "  Total em Caixa --- "})
    EXPECT_EQ(Linha(texto, r).size(), 46) << r;
  EXPECT_TRUE(Linha(texto, "  Recebido --------- ").endsWith(" 400,00"));
  EXPECT_TRUE(Linha(texto, "  Total em Caixa --- ").endsWith(" 460,00"));
  EXPECT_TRUE(Linha(texto, "  ( - ) Retiradas -- ").endsWith(" -50,00"));
  EXPECT_TRUE(Linha(texto, "  Total Mesas Atendidas ----- ").endsWith(" 3,00"));
  EXPECT_TRUE(Linha(texto, "  Total de Pessoas      ----- ").endsWith(" 7,00"));
  EXPECT_EQ(Linha(texto, "JOAO "), "JOAO" + QString(20, ' ') + " ----  " + QString(8, ' ') + "20,00");
  // The cancelled item only under its section.
  EXPECT_EQ(Linha(texto, "COCA"), "COCA COLA LATA    |JOAO    |ANA       | 005|   1");
  EXPECT_EQ(texto.filter("COCA").size(), 1);
  EXPECT_EQ(Linha(texto, "  20  |"), "  20  |  00000003  |    000007    |       400,00");
  EXPECT_EQ(texto.mid(texto.size() - 12, 2), QStringList({" ", " ** Fim do Relatorio **"}));
  // The run's rows in the workstation's work table.
  EXPECT_EQ(Tmp("select group_concat(concat(Tipo,':',Forma,':',Valor) order by Tipo,Forma) from fimdia where "
                "Tipo in ('F','R')"),
            "F:CARTAO:150.0000,F:DINHEIRO:250.0000,R:REPIQUE:20.0000");
  EXPECT_EQ(Tmp("select concat(Codigo,'|',Qtde,'|',Vendedor,'|',Total) from fimdia where Tipo='H'"),
            "20|3.0000|7|400.0000");
  EXPECT_EQ(Tmp("select concat(Mesa,'|',Operador,'|',Vendedor,'|',Descricao,'|',Qtde) from fimdia where Tipo='C'"),
            "005|ANA|JOAO|COCA COLA LATA|1.0000");
  // The run is in the event log.
  QDate mes = QDate::fromString(Proceda->DataBase.Text, "dd/MM/yyyy");
  if (!mes.isValid()) mes = QDate(2025, 3, 14);
  EXPECT_EQ(V("select count(*) from " + TNucleoDados::TabelaLogDoMes(mes) +
              " where operacao='RELATÓRIO' and detalhe like '%Relatório de Caixa'"),
            "1");

  // No section: the header and the footer only; the last run's rows go.
  const QStringList vazio = Rodar({});
  EXPECT_EQ(vazio.size(), 5 + 12);
  EXPECT_EQ(vazio.value(5), " ");
  EXPECT_EQ(Tmp("select count(*) from fimdia where Tipo in ('C','H')"), "0");
}

// Each line comes with its product's group and kind, one of them missing
// or the product itself missing; texts holding every character but the
// separator come back whole.
TEST_F(RelatorioRestaurante, GrupoETipoDoProdutoDeCadaLinha) {
  Rede(QString::fromUtf8("insert into estoque (empresa,codigo,grupo,tipoproduto) values "
                         "('','R5','BEBIDAS','Produto'),('','R2',null,'Serviço'),('','R3','PRATOS',null),"
                         "('','R4','A;B ','')"));
  const char* codigos[] = {"R5", "R2", "R3", "R4", "R9"};
  for (int i = 0; i < 5; ++i)
    Venda(QStringLiteral("VN-0000000%1/25").arg(i + 1), "20:05:00", 10, 1, "A1", QString::fromLatin1(codigos[i]));
  TFiltro f;
  f.Inicio = QDateTime(QDate(2025, 3, 14), QTime(0, 0));
  f.Fim = QDateTime(QDate(2025, 3, 14), QTime(23, 59));
  QStringList lidos;
  for (const TItemRel& i : DadosRelatorioMelvora::LerItens(Proceda->VarnelRede, f, false))
    lidos << i.Codigo + QLatin1Char('|') + i.Grupo + QLatin1Char('|') + i.TipoProduto;
  EXPECT_EQ(lidos.join(QLatin1Char('/')),
            QString::fromUtf8("R5|BEBIDAS|Produto/R2||Serviço/R3|PRATOS|/R4|A;B |/R9||"));
}

// A delivery order shows the payment text of its first cash row: found
// among the period's rows, or asked of the server when paid another day,
// when the filters leave its rows out, or never paid; a number holding the
// pattern's special characters matches only itself.
TEST_F(RelatorioRestaurante, FormaDePagamentoDoDelivery) {
  Venda("PD-00000001/25", "20:05:00", 40, 1, "A1", "R1", "6");
  Venda("PD-00000002/25", "20:10:00", 50, 1, "A1", "R1", "6");
  Venda("PD-00000003/25", "20:15:00", 60, 1, "A1", "R1", "6");
  Venda("PD_0000004%25", "20:20:00", 70, 1, "A1", "R1", "6");
  Rede("insert into caixa (Empresa,Documento,Operador,NumeroCaixa,FormaPagamento,Valor,DataHoraEmissao) values "
       "('','PD-00000001/25-001','BIA','A1','CARTAO',20,'2025-03-14 20:30:00'),"
       "('','PD-00000001/25-002','ANA','A1','DINHEIRO',20,'2025-03-14 20:31:00'),"
       "('','PD-00000002/25-001','ANA','A1','PIX',50,'2025-03-15 09:00:00'),"
       "('','PDX0000004X25-001','ANA','A1','CHEQUE',70,'2025-03-14 20:40:00'),"
       "('','PD_0000004%25-001','ANA','A1','VALE',70,'2025-03-14 20:41:00')");
  struct Caso {
    const char* operador;
    const char* esperado;
  } casos[] = {{"", "PD-00000001/25:CARTAO|PD-00000002/25:PIX|PD-00000003/25:|PD_0000004%25:VALE"},
               {"ANA", "PD-00000001/25:CARTAO|PD-00000002/25:PIX|PD-00000003/25:|PD_0000004%25:VALE"}};
  for (const Caso& c : casos) {
    TFiltro f;
    f.Inicio = QDateTime(QDate(2025, 3, 14), QTime(0, 0));
    f.Fim = QDateTime(QDate(2025, 3, 14), QTime(23, 59));
    f.Operador = QString::fromLatin1(c.operador);
    std::vector<TVendaRel> vendas = DadosRelatorioMelvora::LerVendas(Proceda->VarnelRede, f);
    DadosRelatorioMelvora::LerFormasDelivery(Proceda->VarnelRede, f,
                                             DadosRelatorioMelvora::LerCaixa(Proceda->VarnelRede, f), vendas);
    QStringList formas;
    for (const TVendaRel& v : vendas) formas << v.Numero + QLatin1Char(':') + v.FormaDelivery;
    EXPECT_EQ(formas.join(QLatin1Char('|')), QString::fromLatin1(c.esperado)) << c.operador;
  }
  // Many orders left for the server at once, each bound apart: the last
  // of twelve paid the next day.
  for (int i = 10; i < 22; ++i) Venda(QStringLiteral("PD-000000%1/25").arg(i), "21:00:00", 10, 1, "A1", "R1", "6");
  Rede("insert into caixa (Empresa,Documento,Operador,NumeroCaixa,FormaPagamento,Valor,DataHoraEmissao) values "
       "('','PD-00000021/25-001','ANA','A1','PIX2',10,'2025-03-15 09:00:00')");
  {
    TFiltro f;
    f.Inicio = QDateTime(QDate(2025, 3, 14), QTime(0, 0));
    f.Fim = QDateTime(QDate(2025, 3, 14), QTime(23, 59));
    std::vector<TVendaRel> vendas = DadosRelatorioMelvora::LerVendas(Proceda->VarnelRede, f);
    DadosRelatorioMelvora::LerFormasDelivery(Proceda->VarnelRede, f,
                                             DadosRelatorioMelvora::LerCaixa(Proceda->VarnelRede, f), vendas);
    QStringList pagos;
    for (const TVendaRel& v : vendas)
      if (v.Numero.startsWith("PD-000000") && v.Numero.mid(9, 2).toInt() >= 10 && !v.FormaDelivery.isEmpty())
        pagos << v.Numero + QLatin1Char(':') + v.FormaDelivery;
    EXPECT_EQ(pagos, QStringList{"PD-00000021/25:PIX2"});
  }
  // Through the dialog, the sections' lines name the form.
  const QStringList texto = Rodar({kDeliveryAnalitico});
  EXPECT_NE(texto.filter("CARTAO").size(), 0) << texto.join('\n').toStdString();
  EXPECT_NE(texto.filter("PIX").size(), 0) << texto.join('\n').toStdString();
}

TEST_F(RelatorioRestaurante, CaixaEscolhidoLimitesDoPeriodoEContasSemPagamento) {
  Dia();
  // Another desk's sale and cash row; a sale at the period's first second
  // (00:01:00) and one a second before it.
  Venda("VN-00000004/25", "20:40:00", 90, 5, "B1");
  Caixa("DINHEIRO", 90, QString(), "VN-00000004/25", "B1");
  Venda("VN-00000005/25", "00:01:00", 10, 1, "A1", "PRATO");
  Venda("VN-00000006/25", "00:00:59", 10, 1, "A1", "PRATO");
  const QStringList a1 = Rodar({kTotalizador, kProdutosServicos, kPorGarcom}, "A1");
  EXPECT_TRUE(Linha(a1, "  Total Mesas Atendidas ----- ").endsWith(" 4,00")) << a1.join('\n').toStdString();
  EXPECT_TRUE(Linha(a1, "  Recebido --------- ").endsWith(" 400,00"));
  EXPECT_TRUE(Linha(a1, "  Total Mesas           ----- ").endsWith(" 390,00"));
  // The first second's sale in the product and waiter sections too.
  EXPECT_EQ(Linha(a1, " PRATO"), " PRATO|ITEM PRATO        |    1,00|        10,00");
  EXPECT_TRUE(Linha(a1, "JOAO           |").endsWith("|    410,00")) << a1.join('\n').toStdString();
  // Every desk.
  const QStringList todos = Rodar({kTotalizador});
  EXPECT_TRUE(Linha(todos, "  Total Mesas Atendidas ----- ").endsWith(" 5,00"));
  EXPECT_TRUE(Linha(todos, "  Recebido --------- ").endsWith(" 490,00"));

  // Two tables with an open sale: the one with a receivable is paid.
  Rede("update mesas set numerovenda='VN-00000001/25',situacao='F' where mesa='005'");
  Rede("update mesas set numerovenda='VN-00000002/25',situacao='F' where mesa='006'");
  Rede("insert into recpag (documento) values ('VN-00000001/25-1')");
  const QStringList contas = Rodar({kSemPagamento});
  EXPECT_TRUE(Linha(contas, " 005|").isEmpty()) << contas.join('\n').toStdString();
  EXPECT_EQ(Linha(contas, " 006|"), " 006|  14/03/2025|   VN-00000002/25|      150,00");
  EXPECT_TRUE(Linha(contas, " Total : ").endsWith("150,00"));
  EXPECT_EQ(Linha(contas, " Total : ").size(), 50);
}

TEST_F(RelatorioRestaurante, FormaLongaEDinheiroEmMinusculas) {
  Caixa("CARTAO DE CREDITO VISA INTERNACIONAL XYZ", 75.5);
  Caixa("Dinheiro", 30);
  Caixa("DINHEIRO", 20);
  const QStringList texto = Rodar({kTotalizador, kFinanceiroDetalhado});
  const QString longa = Linha(texto, "  CARTAO DE CREDITO");
  EXPECT_EQ(longa, "  CARTAO DE CREDITO VISA INTERNACI>      75,50");
  // "Dinheiro" is cash and is listed with the other payments too.
  EXPECT_TRUE(Linha(texto, "  Dinheiro --------- ").endsWith(" 50,00")) << texto.join('\n').toStdString();
  const int outros = int(texto.indexOf("   Liquido em Dinheiro + Outros Pagamentos      "));
  ASSERT_GT(outros, 0);
  EXPECT_TRUE(texto.mid(outros).contains("  Dinheiro" + QString(25, ' ') + " " + QString(5, ' ') + "30,00"));
  EXPECT_TRUE(Linha(texto.mid(outros), "  DINHEIRO ").isEmpty());
  EXPECT_TRUE(Linha(texto, "  Faturamento Bruto ----- ").endsWith(" 125,50"));
}

TEST_F(RelatorioRestaurante, PerfilEDataErrada) {
  Proceda->ListaConfigRede = QStringList{"relatomelvorarepiquegarcom", "relatomelvoratotalhora"};
  Dialogo([&](TMelvoraRelatorio& f) {
    EXPECT_EQ(f.SecoesMarcadas(), QStringList({kRepique, kPorHora}));
    EXPECT_EQ(f.CbTipo->count(), 16);
    EXPECT_EQ(f.CbCaixa->count(), 37);
    EXPECT_EQ(f.PgRelatorio->currentWidget(), f.TabSheet1);
    EXPECT_TRUE(f.CbEmpresa->isHidden());
    EXPECT_EQ(f.DataInicioSangria->text(), "14/03/2025 00:01");
    EXPECT_EQ(f.DataFimSangria->text(), "14/03/2025 23:59");
    // The profile ticks, never unticks.
    f.MarcarTudoClick();
    f.MeuPerfilClick();
    EXPECT_EQ(f.SecoesMarcadas().size(), 16);
    // A wrong start: the hub's message naming it, nothing run.
    f.DataInicioSangria->setText("32/13/2025 00:01");
    f.SangriaSigaClick();
    EXPECT_TRUE(Roteiro.Mostrou("ANA a data Início da Sangria do Caixa está Incorreta")) << Roteiro.Textos().toStdString();
    EXPECT_TRUE(f.PnRelatorio->isVisible());
    f.DataInicioSangria->setText("14/03/2025 00:01");
    f.DataFimSangria->setText("14/03/2025 25:00");
    f.SangriaSigaClick();
    EXPECT_TRUE(Roteiro.Mostrou("ANA a data Fim da Sangria do Caixa está Incorreta"));
    EXPECT_FALSE(f.PnMemoSangria->isVisible());
  });
  Proceda->ListaConfigRede.clear();
  EXPECT_TRUE(MelvoraRelatorio.isNull());
}

TEST_F(RelatorioRestaurante, GraficoDoMelhorGarcom) {
  Dia();
  Dialogo([&](TMelvoraRelatorio& f) {
    EXPECT_EQ(f.GraficoVendedorInicio->text(), "14/03/2025");
    EXPECT_TRUE(f.CkGarcomProduto->isChecked());
    // Without the right nothing is built.
    f.GraficoMelhorVendedorSigaClick();
    EXPECT_TRUE(GraficoMelhorVendedor.isNull());
    Proceda->ListaDireitos = QStringList{"graestmelhorvendedor"};
    f.CkGarcomTotal->setChecked(true);
    f.GraficoVendedorFim->setText("31/02/2025");
    f.GraficoMelhorVendedorSigaClick();
    EXPECT_TRUE(Roteiro.Mostrou("ANA a data Fim de melhor vendedor está Incorreta")) << Roteiro.Textos().toStdString();
    EXPECT_TRUE(GraficoMelhorVendedor.isNull());
    f.GraficoVendedorFim->setText("14/03/2025");
    f.GraficoMelhorVendedorSigaClick();
    ASSERT_FALSE(GraficoMelhorVendedor.isNull());
    // A window of the report's own, over it.
    EXPECT_EQ(GraficoMelhorVendedor->parentWidget(), &f);
    EXPECT_TRUE(GraficoMelhorVendedor->isWindow());
    EXPECT_EQ(GraficoMelhorVendedor->Titulo.value(0), "Melhor Vendedor no total");
    EXPECT_EQ(GraficoMelhorVendedor->Titulo.value(2), "Período de 14/03/2025 até 14/03/2025");
    EXPECT_EQ(f.RelatorioEtapa->value(), 0);
    delete GraficoMelhorVendedor.data();
  });
  Proceda->ListaDireitos.clear();
}

TEST_F(RelatorioRestaurante, RotasDeImpressao) {
  Dia();
  const auto imprimir = [&](const QString& papel) {
    PreContaPapel = papel;
    for (const char* a : {"laser.prn", "laser.prn.pdf", "preconta.prn", "preconta.prn.pdf"}) QFile::remove(Pasta() + "/" + a);
    Dialogo([&](TMelvoraRelatorio& f) {
      f.DesmarcarTudoClick();
      f.CbTipo->findItems(kTotalizador, Qt::MatchExactly).value(0)->setCheckState(Qt::Checked);
      f.SangriaSigaClick();
      f.BtMelvoraImprimirFechamentoCaixaClick();
    });
  };
  // The fiscal route asked, but no fiscal printer: raw on the default printer.
  LigarLocal("precontafiscal");
  imprimir(QString());
  const QByteArray raw = Arquivo("laser.prn");
  EXPECT_TRUE(raw.contains("\n\r  Recebido --------- " + QByteArray(19, ' ') + "400,00\n\r")) << raw.toStdString();
  EXPECT_TRUE(raw.contains("\n\r ** Fim do Relatorio **\n\r"));
  // A thermal model named in part: drawn through the thermal routine.
  imprimir("MP20MI");
  EXPECT_TRUE(Arquivo("laser.prn").isEmpty());
  const QString termica = TextoPdf("laser.prn.pdf");
  EXPECT_TRUE(termica.contains("Totalizadores Financeiros")) << termica.toStdString();
  EXPECT_TRUE(termica.contains("400,00"));
  // "Procomp": the saved file drawn small, on the pre-bill printer.
  ImpressoraPadraoPreConta = "PRECONTA";
  imprimir("Procomp");
  const QString procomp = TextoPdf("preconta.prn.pdf");
  EXPECT_TRUE(procomp.contains("Fim do Relatorio")) << procomp.toStdString();
  EXPECT_TRUE(procomp.contains("460,00"));
  // The raw route on the pre-bill printer.
  imprimir("Genérica");
  EXPECT_TRUE(Arquivo("preconta.prn").contains("  Total em Caixa --- " + QByteArray(19, ' ') + "460,00\n\r"));
}

TEST(RelatorioRestauranteRota, EscolhaDaRota) {
  EXPECT_EQ(RotaImpressao(true, "Bematech - MP4000 TH FI", "MP20MI"), TRota::Gerencial);
  EXPECT_EQ(RotaImpressao(true, " ", "MP20MI"), TRota::Termica);
  EXPECT_EQ(RotaImpressao(false, "Bematech - MP4000 TH FI", "Procomp"), TRota::Procomp);
  EXPECT_EQ(RotaImpressao(false, "", "Procomp DOS"), TRota::Raw);
  EXPECT_EQ(RotaImpressao(false, "", ""), TRota::Raw);
}

class RelatorioRestauranteFiscal : public TesteDiaFiscal {};

TEST_F(RelatorioRestauranteFiscal, RelatorioGerencial) {
  Preparar(QStringLiteral("Bematech - MP4000 TH FI"), QDateTime(QDate(2025, 3, 14), QTime(13, 0)));
  for (auto cria : {&TGenericoDb::CriaVenda, &TGenericoDb::CriaVendaDet, &TGenericoDb::CriaCaixa,
                    &TGenericoDb::CriaMesas, &TGenericoDb::CriaEstoque, &TGenericoDb::CriaTmpFimDia,
                    &TGenericoDb::CriaVendedor, &TGenericoDb::CriaEmpresa})
    (db.get()->*cria)(nullptr);
  Sql("insert into caixa (Empresa,Documento,NumeroCaixa,FormaPagamento,Valor,DataHoraEmissao) values "
      "('','VN-00000001/25','A1','DINHEIRO',250,'2025-03-14 12:00')",
      Nome());
  Proceda->ListaConfigLocal = QStringList{"precontafiscal"};
  TEcfEmulada& e = EcfEmulada();
  const int relatorios = e.Grg();
  DefinirRoteiroModal([&](QDialog& d) {
    d.show();
    auto& f = static_cast<TMelvoraRelatorio&>(d);
    f.DesmarcarTudoClick();
    f.CbTipo->findItems(kTotalizador, Qt::MatchExactly).value(0)->setCheckState(Qt::Checked);
    f.DataInicioSangria->setText("14/03/2025 00:01");
    f.DataFimSangria->setText("14/03/2025 23:59");
    f.SangriaSigaClick();
    EXPECT_TRUE(f.PnMemoSangria->isVisible()) << Roteiro.Textos().toStdString();
    f.BtMelvoraImprimirFechamentoCaixaClick();
    d.close();
    return 0;
  });
  (new TMelvoraRelatorio)->Executar(QString(), QString(), QString());
  DefinirRoteiroModal(nullptr);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(e.Grg(), relatorios + 1) << Roteiro.Textos().toStdString();
  EXPECT_FALSE(e.RelatorioAberto());
  EXPECT_TRUE(e.Fita().contains("  Recebido --------- " + QString(19, ' ') + "250,00")) << e.Fita().join('\n').toStdString();
  EXPECT_TRUE(Proceda->MemoApoio.isEmpty());
}

}  // namespace
