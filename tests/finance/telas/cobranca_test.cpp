// The collection screen driven offscreen on the private server: the overdue
// listing with its count, ageing and colours, marks, the contact log with
// its checks and archive, the renegotiation into instalments (and a failed
// one that leaves everything in place), the letters and the
// debt-composition form, and the road walked by keys on the two screens.
#include "platform/sonda_banco.h"
#include "support/teste.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTableWidget>
#include <QToolButton>

#include "finance/cobranca_arquivos.h"
#include "finance/telas/carta_cobranca.h"
#include "finance/telas/cobranca.h"
#include "printing/pre_impressao_relatorio.h"
#include "reports/generico01.h"
#include "reports/impgenerico04.h"
#include "schema/generico_db.h"
#include "shared/dados/configuracao.h"
#include "shared/proceda.h"

namespace {

class CobrancaTela : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    m_generico = std::make_unique<TGenericoDb>();
    TGenericoDb& db = *m_generico;
    db.CriaRecPag();
    db.CriaCliente();
    db.CriaOcorreu();
    db.CriaOcorreuHst();
    db.CriaHstCobra();
    db.CriaBordero();
    db.CriaTabOco();
    db.CriaConfigKelvar();
    db.CriaContador();
    db.CriaEmpresa();
    db.CriaCcustop();
    db.CriaCcustos();
    db.CriaTmpMarca();
    db.CriaTmpParcela();
    db.CriaTmpRecPagTp();
    db.CriaTmpEmpresaV();
    Rede("create table if not exists formapag (recno int auto_increment primary key, descricao varchar(30), "
         "administracao double)");
    Rede("delete from cliente");
    Rede("insert into cliente (fantasia,nome,multa,juros,diasjuros,fonecomercial,endereco,cidade,uf) values "
         "('JOAO','JOAO DA SILVA',2,0,0,'3333-1111','RUA A','OSASCO','SP'),"
         "('MARIA','MARIA SOUZA',0,0,0,'','RUA B','BARUERI','SP'),('O''BRIEN','PATRICK O''BRIEN',0,0,0,'','','','')");
    Rede("delete from taboco");
    Rede("insert into taboco (ocorrencia) values ('LIGACAO')");
    Rede("update configkelvar set cobendereco='RUA DA COBRANCA, 1',cobcidadeestado='OSASCO/SP',cobencargos=0,"
         "cobmensagemcarta='PROCURE-NOS'");
    Rede("insert into ccustop (descricao,tipox) values ('VENDAS','R')");
    Rede("insert into ccustos (descricao,tipox) values ('RECEITAS','R')");
    Rede("insert into formapag (descricao) values ('BOLETO')");
    Proceda->ApelidoUsuario.Text = "ANA";
    Proceda->MultiEmpresa.Text = "N";
    Proceda->DataDisplay.Text = QDate::currentDate().toString("dd/MM/yyyy");
    Proceda->DataHoraDisplay.Text = QDateTime::currentDateTime().toString("dd/MM/yyyy hh:mm:ss");
    Proceda->Juros.Text = "0";
    MultaAtraso = "0";
    RelatorioMostrado() = [this](TRelatorio& r) { m_mostrados << r.objectName(); };
  }
  void TearDown() override {
    RelatorioMostrado() = nullptr;
    if (Cobranca) delete Cobranca.data();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QLatin1String("TPreImprimeNovo")) delete w;
    m_generico.reset();
    TesteComBanco::TearDown();
  }
  void Rede(const QString& sql) { Sql(sql, Nome()); }
  QString V(const QString& sql) { return Valor(sql, Nome()); }
  qint64 Titulo(const char* cliente, double valor, int atraso, const char* tipo = "2") {
    Rede(QStringLiteral("insert into recpag (Empresa,Tipo,Cliente,ValorPrevisto,ValorReal,DataDocumento,"
                        "DaTaVencimento,TipoLancamento,Conciliado,Documento,FormaPagamento) values ('LOJA','%1','%2',"
                        "%3,0,curdate(),curdate()-interval %4 day,'NORMAL','NÃO','VN-0000%5/26-F01','BOLETO')")
             .arg(QString::fromLatin1(tipo), QString::fromLatin1(cliente).replace("'", "''"))
             .arg(valor)
             .arg(atraso)
             .arg(++m_documentos));
    return V("select max(recno) from recpag").toLongLong();
  }
  TCobranca* Abrir() {
    EXPECT_TRUE(EntradaEditarCobranca({}));
    return Cobranca;
  }
  // The listing of every overdue title (the return date cleared).
  TCobranca* AbrirTudo() {
    TCobranca* t = Abrir();
    t->DataRetorno->clear();
    EXPECT_TRUE(t->FiltroSigaClick());
    return t;
  }
  int Linha(qint64 recno) {
    for (int i = 0; i < int(Cobranca->Linhas().size()); ++i)
      if (Cobranca->Linhas()[size_t(i)].Titulo.Recno == recno) return i;
    return -1;
  }
  static void Teclas(QWidget* w, const QString& texto) {
    for (const QChar c : texto) {
      QKeyEvent aperta(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QCoreApplication::sendEvent(w, &aperta);
    }
  }
  static void Tecla(QWidget* w, int tecla) {
    QKeyEvent aperta(QEvent::KeyPress, tecla, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &aperta);
  }
  // Fills the payment panel and builds the plan.
  void Planejar(TCobranca* t, const char* entrada, int parcelas) {
    t->BtPagamentoClick();
    ASSERT_TRUE(t->PnPagamento->isVisible()) << Roteiro.Textos().toStdString();
    const QDate hoje = QDate::currentDate();
    t->PgValorEntrada->setText(QString::fromLatin1(entrada));
    t->DataEntrada->setText(hoje.toString("dd/MM/yyyy"));
    t->PagamentoParcelas->setText(QString::number(parcelas));
    t->PagamentoJuros->setText("0");
    t->PrimeiraParcela->setText(hoje.addMonths(1).toString("dd/MM/yyyy"));
    t->PagamentoSigaClick();
    t->EdPrincipal->setCurrentText("VENDAS");
    t->EdSecundario->setCurrentText("RECEITAS");
    t->EdFormaPagamento->setCurrentText("BOLETO");
    t->MemoOrigemDebito->setPlainText("Vendas de 2026");
  }

  std::unique_ptr<TGenericoDb> m_generico;
  int m_documentos = 0;
  QStringList m_mostrados;
};

TEST_F(CobrancaTela, ListagemContagemFaixasCoresEMarcas) {
  Titulo("JOAO", 100, 3);  // not late enough
  const qint64 dez = Titulo("JOAO", 100, 10);
  const qint64 q45 = Titulo("JOAO", 200, 45);
  const qint64 q60 = Titulo("MARIA", 300, 60);
  const qint64 q90 = Titulo("MARIA", 400, 90);
  const qint64 q91 = Titulo("O'BRIEN", 500, 91);
  Titulo("JOAO", 700, 20, "4");
  const qint64 perdido = Titulo("MARIA", 50, 200, "8");
  TCobranca* t = Abrir();
  ASSERT_TRUE(t);
  // The first listing shows today's returns: none.
  EXPECT_EQ(t->Linhas().size(), 0u);
  EXPECT_EQ(t->windowTitle(), "Arquivo de Cobrança => 0 Registro(s) ( Total Débitos R$: 0,00 )");
  t->DataRetorno->clear();
  ASSERT_TRUE(t->FiltroSigaClick());
  ASSERT_EQ(t->Linhas().size(), 5u);
  EXPECT_EQ(t->windowTitle(), "Arquivo de Cobrança => 5 Registro(s) ( Total Débitos R$: 1.500,00 )");
  EXPECT_EQ(t->Ate30->text(), " Até 30 = 100,00");
  EXPECT_EQ(t->Maior30->text(), " Maior 30 = 200,00");
  EXPECT_EQ(t->Maior60->text(), " Maior 60 = 700,00");
  EXPECT_EQ(t->Maior90->text(), " Maior 90 = 500,00");
  EXPECT_EQ(t->CorDaLinha(Linha(dez)), "#ffffff");
  EXPECT_EQ(t->CorDaLinha(Linha(q45)), "#ffa87d");
  EXPECT_EQ(t->CorDaLinha(Linha(q60)), "#ff0000");
  EXPECT_EQ(t->CorDaLinha(Linha(q90)), "#ff0000");
  EXPECT_EQ(t->CorDaLinha(Linha(q91)), "#000000");
  // The customer's fine alone: V x 1.02 whatever the days.
  EXPECT_DOUBLE_EQ(t->Linhas()[size_t(Linha(dez))].Atraso.Corrigido, 102);
  EXPECT_DOUBLE_EQ(t->Linhas()[size_t(Linha(q45))].Atraso.Corrigido, 204);
  EXPECT_EQ(t->Linhas()[size_t(Linha(q45))].Atraso.Dias, 45);
  // A marked title 10 days late is aqua.
  t->Posicionar(Linha(dez));
  t->DuploClick();
  EXPECT_EQ(t->CorDaLinha(Linha(dez)), "#00ffff");
  EXPECT_EQ(Valor("select marca from marca", Proceda->Tmp.Database), QString::number(dez));
  // Ordering by the due date keeps the selection.
  t->DbgCobrancaTitleClick(4);
  EXPECT_EQ(t->CampoOrdem, "recpag.DATAVENCIMENTO");
  EXPECT_EQ(t->Linhas().front().Titulo.Recno, q91);
  EXPECT_EQ(t->Linhas().size(), 5u);
  // Lost funds with the overdue ones: both kinds.
  t->CkPerdido->setChecked(true);
  ASSERT_TRUE(t->FiltroSigaClick());
  EXPECT_EQ(t->Linhas().size(), 6u);
  EXPECT_GE(Linha(perdido), 0);
  // Customers never contacted: MARIA had a call.
  t->CkPerdido->setChecked(false);
  Rede("insert into ocorreu (cliente,documento,ocorrencia,datahoracontato) values ('MARIA','X','LIGACAO',now())");
  t->CkNaoCobrado->setChecked(true);
  ASSERT_TRUE(t->FiltroSigaClick());
  EXPECT_EQ(t->Linhas().size(), 3u);
  EXPECT_EQ(Linha(q60), -1);
  // The title's history ("Obs. Finan.") typed and saved.
  t->Posicionar(Linha(q45));
  t->DbHistorico->setPlainText("PROMETEU PAGAR DIA 10");
  t->GravarClick();
  EXPECT_EQ(V(QStringLiteral("select historico from recpag where recno=%1").arg(q45)), "PROMETEU PAGAR DIA 10");
  EXPECT_EQ(t->Status[0]->text(), "Gravado");
  // A history being typed when the list is ordered again is saved on its
  // own title, not on the one the cursor lands on; the listing read anew
  // reads the current customer once.
  t->DbHistorico->setPlainText("PAGA NA SEXTA");
  int clientesLidos = 0;
  SondaDoBanco().AoEnviar = [&](const TConexao&, const QByteArray& sql) {
    clientesLidos += sql.startsWith("select * from cliente where");
  };
  t->DbgCobrancaTitleClick(4);
  SondaDoBanco().AoEnviar = nullptr;
  EXPECT_EQ(clientesLidos, 1);
  EXPECT_EQ(V(QStringLiteral("select historico from recpag where recno=%1").arg(q45)), "PAGA NA SEXTA");
  EXPECT_EQ(V(QStringLiteral("select count(*) from recpag where historico='PAGA NA SEXTA'")), "1");
  EXPECT_EQ(t->DbHistorico->toPlainText(), t->Linhas().front().Titulo.Historico);
  // Titles are neither added nor deleted here.
  t->DbgCobranca->setFocus();
  t->ExcluirClick();
  EXPECT_TRUE(Roteiro.Mostrou("só podem ser Excluídos em Contas a Receber"));
  EXPECT_EQ(V("select count(*) from recpag"), "8");
  // One title from the document opener, under the standing criteria.
  ASSERT_TRUE(EntradaEditarCobranca({QString::number(dez)}));
  EXPECT_EQ(t->RegistroFilter->text(), QString::number(dez));
  ASSERT_EQ(t->Linhas().size(), 1u);
  EXPECT_EQ(t->Linhas().front().Titulo.Recno, dez);
  t->RegistroFilter->clear();
  ASSERT_TRUE(t->FiltroSigaClick());
  // A wrong date is refused and the listing stays.
  t->InicioPrevisto->setText("31/02/2026");
  EXPECT_FALSE(t->FiltroSigaClick());
  EXPECT_TRUE(Roteiro.Mostrou("a data Início Vencimento está Incorreta"));
  EXPECT_EQ(t->Linhas().size(), 3u);
}

TEST_F(CobrancaTela, ContatosConferidosELogArquivadoQuandoOTituloSaiDoAberto) {
  const qint64 a = Titulo("JOAO", 100, 10);
  const qint64 b = Titulo("JOAO", 150, 12);
  TCobranca* t = AbrirTudo();
  ASSERT_EQ(t->Linhas().size(), 2u);
  t->Posicionar(Linha(a));
  // Insert on the contact grid adds a contact on the current title.
  t->DbgOcorrencia->setFocus();
  QApplication::processEvents();
  QFocusEvent entrou(QEvent::FocusIn);
  QCoreApplication::sendEvent(t->DbgOcorrencia, &entrou);
  Tecla(t->DbgOcorrencia, Qt::Key_Insert);
  ASSERT_EQ(t->DbgOcorrencia->rowCount(), 1);
  EXPECT_EQ(t->DbgOcorrencia->item(0, 4)->text(), "ANA");
  TCobrancaArquivos& m = *CobrancaArquivos;
  // Empty kind, unknown kind, return at now: refused in turn.
  t->GravarClick();
  EXPECT_TRUE(Roteiro.Mostrou("Tipo de Ocorrência não pode ficar em Branco"));
  t->DbgOcorrencia->item(0, 3)->setText("VISITA");
  t->GravarClick();
  EXPECT_TRUE(Roteiro.Mostrou("Tipo de Ocorrência não Cadastrada"));
  t->DbgOcorrencia->item(0, 3)->setText("LIGACAO");
  t->DbgOcorrencia->item(0, 1)->setText("D'ARC");
  const QDateTime agora = TCobrancaArquivos::Agora();
  ASSERT_TRUE(m.DefinirOcorrencia("DATAHORARETORNAR", agora.toString("dd/MM/yyyy hh:mm")));
  m.Ocorrencia()->Retornar = agora;
  t->GravarClick();
  EXPECT_TRUE(Roteiro.Mostrou("a data hora retorno não pode ser menor que a hora atual"));
  EXPECT_EQ(V("select count(*) from ocorreu"), "0");
  m.Ocorrencia()->Retornar = agora.addSecs(60);
  t->GravarClick();
  EXPECT_EQ(V("select concat(cliente,'|',contato,'|',ocorrencia,'|',documento,'|',operador) from ocorreu"),
            "JOAO|D'ARC|LIGACAO|VN-00001/26-F01|ANA");
  // Shown again on the other title of the same customer.
  t->Posicionar(Linha(b));
  EXPECT_EQ(t->DbgOcorrencia->rowCount(), 1);
  EXPECT_EQ(t->Telefones->text(), "3333-1111/");
  // The return scheduled today lists the customer's titles at the next opening.
  Rede(QStringLiteral("update ocorreu set datahoraretornar='%1'").arg(QDate::currentDate().toString(Qt::ISODate) +
                                                                      " 23:59:00"));
  Rede(QStringLiteral("insert into ocorreu (cliente,documento,ocorrencia,datahoracontato) values "
                      "('JOAO','VN-00002/26-F01','LIGACAO',now())"));
  // Title A is paid: its contact goes to the archive when the screen opens again.
  Rede(QStringLiteral("update recpag set tipo='4' where recno=%1").arg(a));
  delete Cobranca.data();
  t = Abrir();
  EXPECT_EQ(V("select count(*) from ocorreuhst"), "1");
  EXPECT_EQ(V("select contato from ocorreuhst"), "D'ARC");
  EXPECT_EQ(V("select documento from ocorreu"), "VN-00002/26-F01");
  EXPECT_EQ(t->Linhas().size(), 0u);  // the return left with the archived contact
}

TEST_F(CobrancaTela, RenegociacaoComEntradaEmQuatroParcelas) {
  Rede("update configkelvar set cobencargos=20");
  Rede("insert into empresa (descricao,razaosocial,endereco,cnpj) values ('LOJA','LOJA LTDA','RUA X','11.222.333/0001-81')");
  const qint64 a = Titulo("MARIA", 600, 10);
  const qint64 b = Titulo("MARIA", 400, 40);
  Titulo("JOAO", 50, 10);
  TCobranca* t = AbrirTudo();
  ASSERT_EQ(t->Linhas().size(), 3u);
  // Two customers: refused.
  t->BtPagamentoClick();
  EXPECT_TRUE(Roteiro.Mostrou("mais de um Cliente"));
  EXPECT_FALSE(t->PnPagamento->isVisible());
  for (qint64 r : {a, b}) {
    t->Posicionar(Linha(r));
    t->DuploClick();
  }
  Planejar(t, "200", 4);
  EXPECT_EQ(t->PgValorDivida->text(), "1.000,00");
  EXPECT_EQ(t->PgValorCorrigido->text(), "1.200,00");
  ASSERT_EQ(t->Plano.size(), 5u);
  EXPECT_EQ(t->TotalParcelamento->text(), "1.200,00");
  EXPECT_EQ(t->DbgParcelamento->item(1, 2)->text(), "250,00");
  EXPECT_EQ(t->DbgParcelamento->item(1, 3)->text(), "200,00");
  EXPECT_EQ(Valor("select count(*) from parcela", Proceda->Tmp.Database), "5");
  t->EfetivarParcelamentoClick();
  ASSERT_EQ(V("select count(*) from recpag where recno in (" + QString::number(a) + "," + QString::number(b) + ")"),
            "0") << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select count(*) from hstcobra where cliente='MARIA' and historico like 'Parcelamento N.NP-00/4 Data:%'"),
            "2");
  EXPECT_EQ(V("select sum(valorprevisto) from recpag where documento like 'NP-%'"), "1200");
  EXPECT_EQ(V("select concat(tipo,'|',cast(valorreal as decimal(12,2))) from recpag where documento like 'NP-00/4CO-%'"),
            "4|200.00");
  EXPECT_EQ(V("select count(*) from recpag where documento like 'NP-0_/4CO-0000000_/__' and tipo='2'"), "4");
  EXPECT_EQ(V("select length(documento) from recpag where documento like 'NP-01/4%'"), "21");
  EXPECT_EQ(V("select concat(plano,'|',ocorrencia,'|',cast(valorparcela as decimal(12,2)),'|',"
              "cast(valorsemencargos as decimal(12,2)),'|',cliente) from bordero where documento like 'NP-01/4%'"),
            "01/4|Pendente|250.00|200.00|MARIA/MARIA SOUZA");
  EXPECT_EQ(V("select ocorrencia from bordero where documento like 'NP-00/4%'"), "Liquidado");
  EXPECT_EQ(Valor("select count(*) from marca", Proceda->Tmp.Database), "0");
  // The composition form: item 4.1 is the sum of the plan's rows.
  ASSERT_TRUE(FormularioParcelamento);
  EXPECT_DOUBLE_EQ(FormularioParcelamento->TotalReceber(), 1200);
  FormularioParcelamento->Prepare();
  const QStringList textos = FormularioParcelamento->TextosImpressos();
  const qsizetype total = textos.indexOf("4.1 - Total:");
  ASSERT_GE(total, 0);
  EXPECT_EQ(textos.value(total + 1), "1.200,00");
  EXPECT_EQ(FormularioParcelamento->QrCredor, "LOJA LTDA");
  EXPECT_TRUE(m_mostrados.contains("FormularioParcelamento"));
}

TEST_F(CobrancaTela, RenegociacaoQueFalhaDeixaTudoNoLugar) {
  const qint64 a = Titulo("MARIA", 600, 10);
  const qint64 b = Titulo("MARIA", 400, 40);
  TCobranca* t = AbrirTudo();
  Planejar(t, "0", 3);
  ASSERT_EQ(t->Plano.size(), 3u);
  EXPECT_EQ(t->DbgParcelamento->item(2, 2)->text(), "333,34");
  // Another terminal settles one of the titles meanwhile.
  Rede(QStringLiteral("update recpag set tipo='4' where recno=%1").arg(b));
  t->EfetivarParcelamentoClick();
  EXPECT_TRUE(Roteiro.Mostrou("o parcelamento não foi gravado"));
  EXPECT_EQ(V("select count(*) from recpag where recno in (" + QString::number(a) + "," + QString::number(b) + ")"),
            "2");
  EXPECT_EQ(V("select count(*) from recpag where documento like 'NP-%'"), "0");
  EXPECT_EQ(V("select count(*) from bordero"), "0");
  EXPECT_EQ(V("select count(*) from hstcobra"), "0");
}

TEST_F(CobrancaTela, CartasUmaPorClienteEListagens) {
  Titulo("JOAO", 100, 10);
  Titulo("MARIA", 300, 20);
  Titulo("JOAO", 200, 30);
  TCobranca* t = AbrirTudo();
  t->EscolheImpressao();
  t->CbTipoListagem->setCurrentRow(2);
  t->imprimirClick(t->SigaImprimir);
  EXPECT_TRUE(Roteiro.Mostrou("necessário definir qual o nome do Remetente"));
  t->EdRemetente->setText("SETOR DE COBRANCA");
  t->imprimirClick(t->SigaImprimir);
  ASSERT_TRUE(CartaCobranca);
  ASSERT_EQ(CartaCobranca->Destinatarios.size(), 2u);
  EXPECT_EQ(CartaCobranca->Destinatarios[0].QrDevedor, "JOAO DA SILVA");
  EXPECT_EQ(CartaCobranca->Destinatarios[0].Linhas.size(), 2u);
  EXPECT_DOUBLE_EQ(TFormularioCobranca::Soma(CartaCobranca->Destinatarios[0].Linhas), 300);
  EXPECT_EQ(CartaCobranca->Destinatarios[1].Linhas.size(), 1u);
  EXPECT_TRUE(CartaCobranca->QrTexto2.contains("RUA DA COBRANCA, 1"));
  EXPECT_TRUE(CartaCobranca->QrTexto2.contains("PROCURE-NOS"));
  CartaCobranca->Prepare();
  EXPECT_EQ(CartaCobranca->Paginas().Quantidade(), 2);
  EXPECT_TRUE(CartaCobranca->TextosImpressos().contains("Valor R$"));
  // Letter 4 prints no table and no total.
  t->CbTipoListagem->setCurrentRow(5);
  t->imprimirClick(t->SigaImprimir);
  ASSERT_TRUE(CartaCobranca);
  CartaCobranca->Prepare();
  const QStringList quatro = CartaCobranca->TextosImpressos();
  EXPECT_FALSE(quatro.contains("Valor R$"));
  EXPECT_FALSE(quatro.contains("Total:"));
  EXPECT_TRUE(quatro.contains("Carta 4"));
  // The synthetic list: one work row per listed title, with the corrected value.
  t->CbTipoListagem->setCurrentRow(0);
  t->imprimirClick(t->SigaImprimir);
  ASSERT_TRUE(Generico01);
  EXPECT_DOUBLE_EQ(Generico01->PrGenerico01->Soma("ValorPrevisto"), 600);
  EXPECT_DOUBLE_EQ(Generico01->PrGenerico01->Soma("Corrigido"), 606);  // JOAO's fine of 2%
  // The analytic list: each title with its customer's contacts under it.
  Rede("insert into ocorreu (cliente,documento,ocorrencia,contato,datahoracontato) values "
       "('JOAO','VN-00001/26-F01','LIGACAO','ZE',now())");
  t->CbTipoListagem->setCurrentRow(1);
  t->imprimirClick(t->SigaImprimir);
  ASSERT_TRUE(ImpGenerico04);
  ImpGenerico04->Prepare();
  EXPECT_DOUBLE_EQ(ImpGenerico04->ValorExpressao("SUM(RecPag.ValorPrevisto)"), 600);
  int linhas = 0;
  for (const auto& folha : ImpGenerico04->Folhas()) linhas += int(folha.size());
  EXPECT_EQ(linhas, 5);  // three titles, and JOAO's contact under each of his two
  EXPECT_TRUE(m_mostrados.contains("CartaCobranca"));
  // The receipt hands its values to the A4 note form.
  TReciboCobranca recibo;
  t->ImprimirRecibo = [&recibo](const TReciboCobranca& r) {
    recibo = r;
    return true;
  };
  Rede("update cliente set cpf='123.456.789-09' where fantasia='JOAO'");
  Rede("update recpag set historico='MENSALIDADE' where cliente='JOAO'");
  t->RefreshClick();
  t->Posicionar(0);
  t->BtReciboClick();
  ASSERT_TRUE(t->PnImprimir->isVisible());
  EXPECT_EQ(t->CbTipoListagem->currentItem()->text(), "Recibo");
  t->imprimirClick(t->Imprime);
  EXPECT_EQ(recibo.Modo, "P");
  EXPECT_EQ(recibo.Nome, "JOAO DA SILVA");
  EXPECT_EQ(recibo.CpfCnpj, "123.456.789-09");
  ASSERT_EQ(recibo.Linhas.size(), 9);
  EXPECT_TRUE(recibo.Linhas[2].startsWith("MENSALIDADE"));
  EXPECT_TRUE(recibo.Linhas[2].endsWith("|    100,00"));
  // A customer missing from the register gets no receipt.
  Rede("delete from cliente where fantasia='JOAO'");
  t->BtReciboClick();
  EXPECT_TRUE(Roteiro.Mostrou("Cliente não Cadastrado, use F3 para Pesquisar Clientes"));
}

// The road a collector walks, by keys, on the screen the test runs on.
TEST_F(CobrancaTela, CaminhoPeloTecladoCabeNaTela) {
  Titulo("JOAO", 100, 10);
  Titulo("JOAO", 200, 40);
  TCobranca* t = Abrir();
  QApplication::processEvents();
  // The screens the program is made for (the plain test screen is smaller).
  const QRect tela = t->screen()->availableGeometry();
  if (tela.width() >= 1024) {
    EXPECT_LE(t->frameGeometry().width(), tela.width());
    EXPECT_LE(t->height(), tela.height());
  }
  t->FiltroOffClick();
  ASSERT_TRUE(t->PnFiltro->isVisible());
  if (tela.width() >= 1024) {
    EXPECT_TRUE(t->rect().contains(t->PnFiltro->geometry())) << t->PnFiltro->width() << "x" << t->PnFiltro->height();
  }
  const QString retrato = qEnvironmentVariable("VARNEL_RETRATO_COBRANCA");
  if (!retrato.isEmpty()) t->grab().save(QString(retrato).replace(".png", "-filtro.png"));
  // The return date typed away, the days typed, Enter moves on.
  t->DataRetorno->selectAll();
  Tecla(t->DataRetorno, Qt::Key_Delete);
  EXPECT_TRUE(t->DataRetorno->text().isEmpty());
  t->DiasFilter->setFocus();
  t->DiasFilter->selectAll();
  Teclas(t->DiasFilter, "7");
  EXPECT_EQ(t->DiasFilter->text(), "7");
  t->FiltroSiga->click();
  EXPECT_FALSE(t->PnFiltro->isVisible());
  ASSERT_EQ(t->Linhas().size(), 2u);
  // Enter walks the title grid's columns; a double click marks.
  t->DbgCobranca->setFocus();
  t->DbgCobranca->setCurrentCell(0, 0);
  Tecla(t->DbgCobranca, Qt::Key_Return);
  EXPECT_EQ(t->DbgCobranca->currentColumn(), 1);
  t->DuploClick();
  if (!retrato.isEmpty()) t->grab().save(retrato);
  t->BtPagamentoClick();
  ASSERT_TRUE(t->PnPagamento->isVisible());
  if (tela.width() >= 1024) {
    EXPECT_TRUE(t->rect().contains(t->PnPagamento->geometry()))
        << t->PnPagamento->width() << "x" << t->PnPagamento->height() << " in " << t->width() << "x" << t->height();
  }
  // "." becomes "," in the charges.
  t->PgEncargos->setFocus();
  t->PgEncargos->clear();
  Teclas(t->PgEncargos, "2.5");
  EXPECT_EQ(t->PgEncargos->text(), "2,5");
  if (!retrato.isEmpty()) t->grab().save(QString(retrato).replace(".png", "-pagamento.png"));
  // Esc leaves the panel, then closes the screen.
  Tecla(t->PgEncargos, Qt::Key_Escape);
  EXPECT_FALSE(t->PnPagamento->isVisible());
  Tecla(t->DbgCobranca, Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_TRUE(Cobranca.isNull() || !Cobranca->isVisible());
}

}  // namespace
