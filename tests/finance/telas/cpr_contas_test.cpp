// The ledger screen driven offscreen end to end on the private server:
// opening by kind under the user's rights, the caption against a hand-made
// COUNT/SUM, creating, editing and saving a title, the filter, the first-50
// limit, the late charges of the listing, the reconcile double click, the
// delete refused for an apportioned piece, one title opened alone, the
// closing with its marks and normalisation, and the screen's pictures, panel
// drag, help, calendars and inactivity timer.
#include "support/teste.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QCheckBox>
#include <QListWidget>
#include <QMouseEvent>
#include <QTableWidget>
#include <QToolButton>

#include "finance/cpr_arquivos.h"
#include "finance/telas/cpr_contas.h"
#include "schema/generico_db.h"
#include "shared/dados/configuracao.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"

namespace {

class CprContasTela : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    m_generico = std::make_unique<TGenericoDb>();
    TGenericoDb& db = *m_generico;
    db.CriaRecPag();
    db.CriaHstConta();
    db.CriaCliente();
    db.CriaVenda();
    db.CriaOs();
    db.CriaConta();
    db.CriaCcustop();
    db.CriaCcustos();
    db.CriaPriSec();
    db.CriaRateio();
    db.CriaVendedor();
    db.CriaFornec();
    db.CriaConfigIntegrax();
    db.CriaTmpMarca();
    db.CriaTmpEmpresaV();
    for (const char* t : {"revenda (recno int auto_increment primary key, fantasia varchar(60), demissao varchar(10))",
                          "atividad (recno int auto_increment primary key, atividade varchar(40))",
                          "indica (recno int auto_increment primary key, indicacao varchar(60))",
                          "formapag (recno int auto_increment primary key, descricao varchar(30), "
                          "administracao double)"})
      Rede(QStringLiteral("create table if not exists ") + QString::fromLatin1(t));
    Rede("delete from cliente");
    Rede("insert into conta (clienteconta) values ('CAIXA')");
    Rede("insert into cliente (fantasia,nome,multa,juros,diasjuros) values "
         "('JOAO','JOAO DA SILVA',2,0.1,5),('MARIA','MARIA SOUZA',0,0,0),('O''BRIEN','PATRICK O''BRIEN',0,0,0)");
    Direitos({"cprverpagar", "cprverreceber", "cprverpago", "cprverrecebido", "cprverperdido",
              "cprvercomissaopagar", "cprvercomissaopagas", "cprverusuariologado", "cprincluirreceber",
              "cpralterarreceber", "cprexcluirreceber", "cprconciliarreceber", "cpralterarconciliado",
              "cprincluirpagar", "cpralterarpagar", "cprexcluirpagar", "cpraltclireceber", "cpraltdatavencimento",
              "cpraltemireceber", "cpraltdocreceber"});
    Proceda->ApelidoUsuario.Text = "ANA";
    Proceda->MultiEmpresa.Text = "N";
    Proceda->DataDisplay.Text = QDate::currentDate().toString("dd/MM/yyyy");
    Proceda->Juros.Text = "0";
  }
  void TearDown() override {
    if (CprContas) delete CprContas;
    m_generico.reset();
    TesteComBanco::TearDown();
  }
  void Direitos(QStringList d) {
    d.sort();
    Proceda->ListaDireitos = d;
  }
  void Rede(const QString& sql) { Sql(sql, Nome()); }
  QString V(const QString& sql) { return Valor(sql, Nome()); }
  std::string S(const QString& sql) { return Valor(sql, Nome()).toStdString(); }
  // A stored title: kind, party (as an SQL text), expected amount, days
  // overdue, operator, and the auxiliary document and entry type.
  qint64 Titulo(const char* tipo, const char* cliente, double valor, int atraso = 0, const char* operador = "ANA",
                const char* auxiliar = "", const char* lancamento = "NORMAL") {
    Rede(QStringLiteral("insert into recpag (Tipo,Cliente,ValorPrevisto,ValorReal,DataDocumento,DaTaVencimento,"
                        "TipoLancamento,Conciliado,ClienteConta,Operador,Documento,DocumentoAuxiliar) values "
                        "('%1','%2',%3,0,curdate(),curdate()-interval %4 day,'%5','NÃO','CAIXA','%6','DOC%7','%8')")
             .arg(QString::fromLatin1(tipo), QString::fromLatin1(cliente))
             .arg(valor)
             .arg(atraso)
             .arg(QString::fromLatin1(lancamento), QString::fromLatin1(operador))
             .arg(++m_documentos)
             .arg(QString::fromLatin1(auxiliar)));
    return V("select max(recno) from recpag").toLongLong();
  }
  TCprContas* Abrir(const char* item) {
    EXPECT_TRUE(EntradaCbTipoContaChange({QString::fromUtf8(item)})) << item;
    return CprContas;
  }
  int Linha(qint64 recno) {
    for (int i = 0; i < int(CprContas->Linhas().size()); ++i)
      if (CprContas->Linhas()[size_t(i)].Titulo.Recno == recno) return i;
    return -1;
  }

  std::unique_ptr<TGenericoDb> m_generico;
  int m_documentos = 0;
};

TEST_F(CprContasTela, ListaDeTiposSegueOsDireitosEOUsuarioVeSoOsSeus) {
  Direitos({"cprverreceber", "cprverrecebido"});
  EXPECT_FALSE(EntradaCbTipoContaChange({"Pagar"}));
  EXPECT_EQ(CprContas, nullptr);
  Titulo("2", "JOAO", 10, 0, "ANA");
  Titulo("2", "MARIA", 20, 0, "BIA");
  TCprContas* t = Abrir("Receber");
  ASSERT_TRUE(t);
  QStringList itens;
  for (int i = 0; i < t->CbTipoConta->count(); ++i) itens << t->CbTipoConta->itemText(i);
  EXPECT_EQ(itens, (QStringList{"Receber", "Recebido"}));
  // Without "cprverusuariologado" only the user's own titles.
  EXPECT_EQ(t->QtdeEventos, 1);
  ASSERT_EQ(t->Linhas().size(), 1u);
  EXPECT_EQ(t->Linhas()[0].Titulo.Cliente, "JOAO");
  EXPECT_TRUE(t->FiltroBase.endsWith(" and operador='ANA'"));
}

TEST_F(CprContasTela, LegendaComContagemETotalDoBancoEPrimeiros50) {
  for (int i = 0; i < 55; ++i) Titulo("2", i % 2 ? "JOAO" : "MARIA", 10.25 + i);
  Titulo("4", "JOAO", 999);
  TCprContas* t = Abrir("Receber");
  ASSERT_TRUE(t);
  const QString n = V("select count(*) from recpag where tipo='2'");
  const QString soma = V("select sum(valorprevisto) from recpag where tipo='2'");
  const double total = RotinasNumero::TextoParaValor(soma);
  ASSERT_GT(total, 0) << soma.toStdString();
  EXPECT_EQ(QString::number(t->QtdeEventos), n);
  EXPECT_EQ(t->windowTitle().toStdString(),
            ("Contas a Receber => " + n + " Eventos ( R$ " + RotinasNumero::TextoAgrupado(total, 2, 10) + " )")
                .toStdString());
  EXPECT_EQ(t->Linhas().size(), 55u);
  // "Mostrar 50" limits the rows, never the count or the total.
  t->FiltroOffClick();
  t->CkFirst50->setChecked(true);
  t->FiltroSigaClick(t->FiltroSiga);
  EXPECT_EQ(t->Linhas().size(), 50u);
  EXPECT_EQ(QString::number(t->QtdeEventos), n);
  EXPECT_TRUE(t->windowTitle().endsWith("(Exibido 50 registros use filtro)"));
  EXPECT_FALSE(t->PnFiltro->isVisible());
  // A filter on the party (its quote escaped) restricts the listing.
  Titulo("2", "O''BRIEN", 77);
  t->FiltroOffClick();
  t->CkFirst50->setChecked(false);
  t->ClienteFilter->setText("O'BRI");
  t->FiltroSigaClick(t->FiltroSiga);
  ASSERT_EQ(t->Linhas().size(), 1u);
  EXPECT_EQ(t->Linhas()[0].Titulo.Cliente, "O'BRIEN");
  EXPECT_TRUE(t->FiltroOn->isVisibleTo(t));
  EXPECT_TRUE(t->DescricaoFiltro.startsWith("Todo o Arquivo (Cliente=O'BRI)")) << t->DescricaoFiltro.toStdString();
  // A wrong date refuses with the hub's message and keeps the panel open.
  t->FiltroOffClick();
  t->InicioPrevisto->setText("31/02/2024");
  t->FiltroSigaClick(t->FiltroSiga);
  EXPECT_TRUE(Roteiro.Mostrou("a data Início Vencimento está Incorreta"));
  EXPECT_TRUE(t->PnFiltro->isVisibleTo(t));
  t->CancelaFiltroEstoqueClick();
  EXPECT_FALSE(t->FiltroOn->isVisibleTo(t));
}

// Late charges: a filtered listing takes the customer's own rates and grace
// days, an unfiltered one the company's; a title due today is not late.
TEST_F(CprContasTela, EncargosDaListagemLidosUmaVezPorCliente) {
  const qint64 atrasado = Titulo("2", "JOAO", 100, 10);
  Titulo("2", "JOAO", 50, 1);
  Titulo("2", "JOAO", 60, 2);
  const qint64 venceHoje = Titulo("2", "MARIA", 80, 0);
  const QString multa = MultaAtraso;
  MultaAtraso = "3";
  Proceda->Juros.Text = "0,5";
  TCprContas* t = Abrir("Receber");
  ASSERT_TRUE(t);
  t->CancelaFiltroEstoqueClick();
  MultaAtraso = multa;
  ASSERT_FALSE(t->FiltroOn->isVisibleTo(t));
  EXPECT_DOUBLE_EQ(t->Linhas()[size_t(Linha(atrasado))].Atraso.Corrigido, 3 + 100 + 0.5 * 100 * 10 / 100);
  EXPECT_EQ(t->Linhas()[size_t(Linha(venceHoje))].Atraso.Dias, 0);
  EXPECT_DOUBLE_EQ(t->Linhas()[size_t(Linha(venceHoje))].Atraso.Corrigido, 80);
  Proceda->Juros.Text = "0";
  t->FiltroOffClick();
  t->ClienteFilter->setText("JOAO");
  t->FiltroSigaClick(t->FiltroSiga);
  ASSERT_TRUE(t->FiltroOn->isVisibleTo(t));
  const TLinhaConta& l = t->Linhas()[size_t(Linha(atrasado))];
  EXPECT_EQ(l.Atraso.Dias, 10);
  EXPECT_DOUBLE_EQ(l.Atraso.Corrigido, 103.0);
  // Within the grace days: no charges and no days.
  Rede("update cliente set diasjuros=10 where fantasia='JOAO'");
  t->RefreshClick();
  const TLinhaConta& m = t->Linhas()[size_t(Linha(atrasado))];
  EXPECT_EQ(m.Atraso.Dias, 0);
  EXPECT_DOUBLE_EQ(m.Atraso.Corrigido, 100.0);
  EXPECT_TRUE(t->Colunas().contains("Corrigido"));
  EXPECT_EQ(t->DbgRecPag->item(Linha(atrasado), int(t->Colunas().indexOf("Corrigido")))->text(), "100,00");
  // The customer's rates are read once for his three titles.
  TContasDados dados(Proceda->VarnelRede);
  dados.Linhas("select * from recpag", QDate::currentDate(), 0, 0, true);
  EXPECT_EQ(dados.LeiturasDeTaxas(), 1);
}

TEST_F(CprContasTela, IncluiEditaGravaEExcluiTitulos) {
  TCprContas* t = Abrir("Receber");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->windowTitle(), "Contas a Receber =>  Nenhum Evento");
  EXPECT_EQ(t->DbgRecPag->rowCount(), 0);
  // A new title.
  t->IncluirClick();
  ASSERT_EQ(t->Linhas().size(), 1u);
  EXPECT_TRUE(t->Digitar("CLIENTE", "JOAO"));
  EXPECT_TRUE(t->Digitar("VALORPREVISTO", "150,40"));
  t->EContaCorrente->setText("CAIXA");
  t->EHistorico->setText("MENSALIDADE");
  ASSERT_TRUE(t->GravarClick()) << Roteiro.Textos().toStdString();
  const qint64 recno = t->Linhas()[0].Titulo.Recno;
  ASSERT_GT(recno, 0);
  EXPECT_EQ(S(QString("select concat(tipo,'/',cliente,'/',valorprevisto,'/',clienteconta,'/',historico,'/',operador) "
                      "from recpag where recno=%1").arg(recno)),
            "2/JOAO/150.4000/CAIXA/MENSALIDADE/ANA");
  EXPECT_EQ(t->QtdeEventos, 1);
  // Edit and save.
  EXPECT_TRUE(t->Digitar("DOCUMENTO", "NF-77"));
  ASSERT_TRUE(t->GravarClick()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V(QString("select documento from recpag where recno=%1").arg(recno)), "NF-77");
  // A refused save leaves the stored row as it was.
  EXPECT_TRUE(t->Digitar("CLIENTE", "NINGUEM"));
  EXPECT_FALSE(t->GravarClick());
  EXPECT_TRUE(Roteiro.Mostrou("Cliente não Cadastrado"));
  t->CancelarClick();
  EXPECT_EQ(V(QString("select cliente from recpag where recno=%1").arg(recno)), "JOAO");

  // An apportioned piece cannot go while its apportioning title exists.
  const qint64 peca = Titulo("2", "JOAO", 30, 0, "ANA", "RT000001", "DISTRIBUIDO");
  const qint64 origem = Titulo("2", "JOAO", 30, 0, "ANA", "RT000001", "DISTRIBUIDOR");
  t->RefreshClick();
  ASSERT_TRUE(t->Posicionar(Linha(peca)));
  t->ExcluirClick();
  EXPECT_TRUE(Roteiro.Mostrou("existe um (DISTRIBUIDOR) associado"));
  EXPECT_EQ(V(QString("select count(*) from recpag where recno=%1").arg(peca)), "1");
  // With the option "confirmaexclusao" the question decides.
  Proceda->ListaConfigRede = QStringList{"confirmaexclusao"};
  ASSERT_TRUE(t->Posicionar(Linha(origem)));
  Roteiro.Responder("NAO");
  t->ExcluirClick();
  EXPECT_EQ(V(QString("select count(*) from recpag where recno=%1").arg(origem)), "1");
  Roteiro.Responder("SIM");
  t->ExcluirClick();
  EXPECT_EQ(V(QString("select count(*) from recpag where recno=%1").arg(origem)), "0");
  t->Posicionar(Linha(peca));
  Roteiro.Responder("SIM");
  t->ExcluirClick();
  EXPECT_EQ(V(QString("select count(*) from recpag where recno=%1").arg(peca)), "0");
  EXPECT_EQ(t->QtdeEventos, 1);
}

TEST_F(CprContasTela, DuploCliqueEmConciliado) {
  const qint64 recno = Titulo("2", "JOAO", 80);
  TCprContas* t = Abrir("Receber");
  ASSERT_TRUE(t);
  ASSERT_TRUE(t->Posicionar(Linha(recno)));
  t->DuploClick("CONCILIADO");
  ASSERT_TRUE(t->GravarClick()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(S(QString("select concat(conciliado,'/',valorreal,'/',datapagamento=curdate(),'/',tipo) from recpag "
                      "where recno=%1").arg(recno)),
            "SIM/80.0000/1/4");
  // Again: unreconciled, the payment kept (the reconciled title asks first).
  Roteiro.Responder("SIM");
  t->DuploClick("CONCILIADO");
  ASSERT_TRUE(t->GravarClick()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(S(QString("select concat(conciliado,'/',valorreal,'/',datapagamento=curdate()) from recpag where recno=%1")
                  .arg(recno)),
            "NÃO/80.0000/1");
}

TEST_F(CprContasTela, UmTituloSozinhoEFechamento) {
  const qint64 a = Titulo("1", "FORNECEDOR A", 10);
  const qint64 b = Titulo("1", "FORNECEDOR B", 20);
  Proceda->RecnoFinanceiro.Text = QString::number(b);
  TCprContas* t = Abrir("Pagar");
  ASSERT_TRUE(t);
  ASSERT_EQ(t->Linhas().size(), 1u);
  EXPECT_EQ(t->Linhas()[0].Titulo.Recno, b);
  EXPECT_FALSE(t->CbTipoConta->isEnabled());
  EXPECT_TRUE(t->RegistroFilter->isReadOnly());
  EXPECT_TRUE(t->isModal());
  // Marks: this station's mark goes on closing kind "1"; another station's
  // stays.
  t->DuploClick("CLIENTE");
  EXPECT_EQ(V(QString("select anexado from recpag where recno=%1").arg(b)), "Z");
  Rede(QString("update recpag set anexado='Z' where recno=%1").arg(a));
  int normalizacoes = 0;
  t->Translacao = [&normalizacoes] { ++normalizacoes; };
  t->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(normalizacoes, 1);
  EXPECT_EQ(CprContas, nullptr);
  EXPECT_EQ(V(QString("select anexado from recpag where recno=%1").arg(b)), "");
  EXPECT_EQ(V(QString("select anexado from recpag where recno=%1").arg(a)), "Z");
  EXPECT_TRUE(Proceda->RecnoFinanceiro.Text.isEmpty());
  // The next opening lists normally.
  t = Abrir("Pagar");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->Linhas().size(), 2u);
  EXPECT_TRUE(t->CbTipoConta->isEnabled());
}

TEST_F(CprContasTela, HistoricoOrdemEBotoesPendentes) {
  Titulo("3", "FORNECEDOR A", 10);
  Rede("insert into hstconta (tipo,cliente,valorprevisto,valorreal,datadocumento,datavencimento,datapagamento,"
       "tipolancamento) values "
       "('3','ANTIGO',5,5,'2020-01-01','2020-01-01','2020-01-02','NORMAL')");
  Direitos({"cprverpago", "cprverpagar", "cprverusuariologado", "cprverhistorico", "cprratiarpago"});
  TCprContas* t = Abrir("Pagas");
  ASSERT_TRUE(t);
  EXPECT_TRUE(t->Historico->isVisibleTo(t));
  t->HistoricoClick();
  EXPECT_TRUE(t->windowTitle().startsWith("Histórico de Contas Pagas => 1 Eventos"));
  ASSERT_EQ(t->Linhas().size(), 1u);
  EXPECT_EQ(t->Linhas()[0].Titulo.Cliente, "ANTIGO");
  EXPECT_FALSE(t->Incluir->isVisibleTo(t));
  // "Comiss Pagar" leaves the history view.
  t->EditarContasRecPag("5", "recpag.DataVencimento");
  EXPECT_FALSE(t->Ativo->isVisibleTo(t));
  EXPECT_EQ(t->CampoOrdem, "recpag.datavencimento");
  // A click on a column title orders by it and keeps that order.
  t->DbgRecPagTitleClick(int(t->Colunas().indexOf("DOCUMENTO")));
  EXPECT_EQ(t->CampoOrdem, "recpag.documento");
  EXPECT_TRUE(t->SentidoOrdem.isEmpty());
  t->EditarContasRecPag("3", "recpag.DataPagamento");
  EXPECT_EQ(t->CampoOrdem, "recpag.documento");
  // A button of a later screen says so.
  t->Gancho("Rateio");
  EXPECT_TRUE(Roteiro.Mostrou("ainda não está disponível"));
}

// The screen's aids: the glyphs of the picture folder, the filter panel
// dragged by its title, the help of a right click, the calendar of a
// period's caption, the footer's captions and pictures opening their
// register tables, and a filter date checked when it is left.
TEST_F(CprContasTela, FigurasArrasteAjudaECalendario) {
  const ServicosVizinhos antes = Vizinhos();
  QStringList ajudas, modulos;
  int calendarios = 0;
  Vizinhos().MontaHelp = [&](const QString& topico) { ajudas << topico; };
  Vizinhos().ChamarModulo = [&](const QString& entrada, const QStringList& argumentos) {
    modulos << entrada + ':' + argumentos.join('|');
    return true;
  };
  Vizinhos().Calendario = [&](const std::function<QPoint(const QSize&)>&) { ++calendarios; };
  TCprContas* t = Abrir("Receber");
  ASSERT_TRUE(t);
  for (QToolButton* b : {t->Incluir, t->Gravar, t->Sair, t->FiltroSiga, t->ImCustoPrincipal,
                         t->findChild<QToolButton*>("Image10")})
    EXPECT_FALSE(b->icon().isNull()) << b->objectName().toStdString();
  EXPECT_EQ(t->Incluir->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);

  // The filter panel follows its title.
  t->FiltroOffClick();
  ASSERT_TRUE(t->PnFiltro->isVisible());
  const QPoint inicio = t->PnFiltro->pos();
  const auto mouse = [&](QEvent::Type tipo, const QPoint& tela) {
    QMouseEvent m(tipo, QPointF(5, 5), QPointF(tela), Qt::LeftButton,
                  tipo == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(t->LbFiltro, &m);
  };
  mouse(QEvent::MouseButtonPress, QPoint(50, 50));
  mouse(QEvent::MouseMove, QPoint(80, 70));
  mouse(QEvent::MouseButtonRelease, QPoint(80, 70));
  EXPECT_EQ(t->PnFiltro->pos(), inicio + QPoint(30, 20));

  // A right click opens the help on the control (a list on its own name).
  for (QWidget* w : {static_cast<QWidget*>(t->ECustoPrincipal), t->DbgRecPag->viewport()}) {
    QMouseEvent direito(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::RightButton, Qt::RightButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(w, &direito);
  }
  EXPECT_EQ(ajudas, (QStringList{"ECustoPrincipal", "DbgRecPag"}));

  t->findChild<QToolButton*>("Image12")->click();
  EXPECT_EQ(calendarios, 1);
  EXPECT_EQ(Proceda->ControleData, t->InicioRealizado);

  QMouseEvent solta(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(t->LbCustoPrincipal, &solta);
  t->ImDeposito->click();
  EXPECT_EQ(modulos, (QStringList{"TTabelasAdmin.EditarTabelaPorNome:CentroResultados||cprvercprincipal",
                                  "TTabelasAdmin.EditarTabelaPorNome:Conta||cprverconta"}));

  t->InicioPrevisto->setText("31/02/2024");
  QFocusEvent sai(QEvent::FocusOut);
  QCoreApplication::sendEvent(t->InicioPrevisto, &sai);
  EXPECT_TRUE(Roteiro.Mostrou("ANA a Data está Incorreta, por favor Verifique."));

  // A mouse move over the grid, the toolbar or the footer restarts the
  // inactivity timer.
  Proceda->TempoFilme.setInterval(60000);
  for (QWidget* w : {static_cast<QWidget*>(t->DbgRecPag->viewport()), static_cast<QWidget*>(t->Incluir),
                     static_cast<QWidget*>(t->LbHistorico)}) {
    Proceda->TempoFilme.stop();
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), QPointF(3, 3), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &move);
    EXPECT_TRUE(Proceda->TempoFilme.isActive()) << w->objectName().toStdString();
  }
  Proceda->TempoFilme.stop();
  Vizinhos() = antes;
}

TEST_F(CprContasTela, Retrato) {
  Rede("insert into ccustop (descricao,tipox) values ('VENDAS','R')");
  const char* nomes[] = {"JOAO", "MARIA", "O''BRIEN"};
  for (int i = 0; i < 12; ++i) Titulo("2", nomes[i % 3], 85.5 * (i + 1), 12 - 2 * i);
  Rede("update recpag set custoprincipal='VENDAS',historico='MENSALIDADE',formapagamento='BOLETO'");
  TCprContas* t = Abrir("Receber");
  ASSERT_TRUE(t);
  t->resize(1100, 560);
  t->MontaDbg();
  const QString destino = qEnvironmentVariable("VARNEL_RETRATO");
  if (!destino.isEmpty()) t->grab().save(destino);
  EXPECT_EQ(t->DbgRecPag->rowCount(), 12);
}

}  // namespace
