// The movement form's document list, kind rights and keyboard, driven on the
// private server: the filter's conditions, the product criterion, opening on
// one document, the ten newest with "Incluir", rights per kind, the key rules
// and a whole run by keyboard (filter, F3, a line changed, saved).
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "schema/carga_configuracao.h"
#include "shared/janelas_botoes.h"
#include "stock/movimento_teste.h"
#include "stock/telas/estoque_saida.h"
#include "stock/telas/grade_documentos.h"

namespace {

const QStringList kDireitosVenda = {"vendaver", "compraver", "orcamentover", "VendaIncluir", "VendaExcluir",
                                    "vendaalterar", "VendaValor", "VendaMudaAntigo", "vendaretroativo",
                                    "compraincluir", "compraalterar", "compraretroativo", "movimentooutrosver", "movimentovendedorloginver"};

class FormularioLista : public MovimentoTeste {
protected:
  void SetUp() override {
    MovimentoTeste::SetUp();
    pesquisaAnterior = Vizinhos().PesquisaF3;
    Vizinhos().PesquisaF3 = [this](const ArgumentosPesquisaF3& a) {
      Pesquisas << a.Tabela + QLatin1Char('|') + a.Titulo + QLatin1Char('|') + a.Condicao;
      if (a.CampoDestino && !Escolhas.isEmpty()) *a.CampoDestino = Escolhas.takeFirst();
    };
  }
  void TearDown() override {
    delete janela;
    Vizinhos().PesquisaF3 = pesquisaAnterior;
    MovimentoTeste::TearDown();
  }
  void Documento(const QString& numero, const QString& maquina, const QString& tipo = QStringLiteral("1"),
                 const QString& cliente = QStringLiteral("JOAO"), QString data = QString()) {
    if (data.isEmpty()) data = QDate::currentDate().toString(Qt::ISODate);
    Rede("insert into venda (empresa,numero,maquina,cliente,data,tipo,total,nf) values ('LOJA','" + numero + "','" +
         maquina + "','" + cliente + "','" + data + "','" + tipo + "',10,'')");
  }
  void Linha(const QString& numero, const QString& codigo, const QString& tipo = QString()) {
    Rede("insert into vendadet (empresa,numero,maquina,codigo,descricao,qtde,precovenda,total,unidade,tipo) values "
         "('LOJA','" + numero + "','01','" + codigo + "','PRODUTO " + codigo + "',1,10,10,'UN','" + tipo + "')");
  }
  // A consigned sale of 3 "A" and 2 "B" (5 % off), and an earlier return
  // that gave back 1 of "A"; the record number of the line of "A".
  QString ConsignadaComDevolucao() {
    Documento("VC-00000001/26", "01", "A");
    Rede("insert into vendadet (empresa,numero,maquina,codigo,descricao,unidade,qtde,precovenda,desconto,vldesconto,"
         "total,codigofornecedor) values ('LOJA','VC-00000001/26','01','A','PRODUTO A','UN',3,10,0,0,30,'SA'),"
         "('LOJA','VC-00000001/26','01','B','PRODUTO B','UN',2,10,5,1,19,'')");
    const QString linhaA = ValorRede("select recno from vendadet where codigo='A'");
    Documento("CD-00000009/26", "01", "B");
    Rede("update venda set placa='VC-00000001/26' where numero='CD-00000009/26'");
    Rede("insert into vendadet (empresa,numero,codigo,qtde,total,classificacaofiscal) values "
         "('LOJA','CD-00000009/26','A',1,10,'" + linhaA + "')");
    return linhaA;
  }
  TEstoqueSaida* Abrir() {
    janela = new TEstoqueSaida;
    janela->resize(1280, 760);
    janela->show();
    QApplication::setActiveWindow(janela);
    janela->activateWindow();
    return janela;
  }
  QStringList Numeros() const {
    QStringList n;
    for (int l = 0; l < janela->DbgVenda->rowCount(); ++l) n << janela->DbgVenda->texto(l, 0);
    return n;
  }
  void Tecla(QWidget* w, int tecla, Qt::KeyboardModifiers mods = {}, const QString& texto = {}) {
    QKeyEvent e(QEvent::KeyPress, tecla, mods, texto);
    QApplication::sendEvent(w, &e);
  }

  // Statements the hub's connection has sent so far, this reading included
  // (so `depois - antes - 1` were sent in between).
  qint64 Enviadas() {
    TConsulta q(&Proceda->VarnelRede);
    q.SetSQL("show session status like 'Questions'");
    q.Open();
    return q.Fields(1).AsInteger();
  }
  // The current document's instalments, "document value" each.
  QString Parcelas() const {
    QStringList p;
    for (const TParcelaMovimento& parcela : janela->Arq->RecPag)
      p << parcela.Documento + QLatin1Char(' ') + QString::number(parcela.ValorPrevisto);
    return janela->Arq->Venda.Numero + QLatin1Char(':') + p.join(QLatin1Char(';'));
  }

  TEstoqueSaida* janela = nullptr;
  QStringList Pesquisas, Escolhas;
  std::function<void(const ArgumentosPesquisaF3&)> pesquisaAnterior;
};

TEST_F(FormularioLista, FiltroDocumentoEMaquina) {
  Direitos(kDireitosVenda);
  Documento("VN-00000001/25", "01");
  Documento("VN-00000002/25", "02");
  Documento("VN-00010005/25", "01");
  Documento("VN-00000003/25", "01");
  Documento("CP-00000001/25", "01", "2");
  Abrir();
  EXPECT_EQ(janela->LegendaTipo(), "Venda");
  EXPECT_EQ(janela->CbTipo->count(), 3);  // the kinds the user may see
  EXPECT_EQ(janela->DbgVenda->rowCount(), 4);
  EXPECT_EQ(janela->TotalMovimento, 4);

  janela->FiltroOffClick();
  EXPECT_FALSE(janela->PnFiltro->isHidden());
  janela->DocumentoFiltro->setText("VN-0000");
  janela->MaquinaFiltro->setText("01");
  janela->FiltroSiga->click();
  EXPECT_EQ(janela->CondicaoFiltro, "venda.Numero like 'VN-0000%' and venda.maquina='01'");
  EXPECT_TRUE(janela->SqlLista.contains(" where Tipo='1' and venda.Numero like 'VN-0000%' and venda.maquina='01' "))
      << janela->SqlLista.toStdString();
  QStringList n = Numeros();
  n.sort();
  EXPECT_EQ(n, QStringList({"VN-00000001/25", "VN-00000003/25"}));
  EXPECT_TRUE(janela->PnFiltro->isHidden());
  EXPECT_FALSE(janela->Botao("FiltroOn")->isHidden());
  EXPECT_TRUE(janela->Botao("FiltroOff")->isHidden());

  // A typed quote stays inside its literal: no document, no failure.
  janela->DocumentoFiltro->setText("x' or '1'='1");
  janela->FiltroSigaClick(janela->FiltroSiga);
  EXPECT_EQ(janela->DbgVenda->rowCount(), 0);
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();

  // A wrong date ends the run before anything is reloaded.
  janela->DocumentoFiltro->clear();
  janela->InicioFiltro->setText("31/02/2025");
  janela->FiltroSigaClick(janela->FiltroSiga);
  EXPECT_TRUE(Roteiro.Mostrou("a data Inicial")) << Roteiro.Textos().toStdString();

  janela->CancelaFiltroClick();
  EXPECT_EQ(janela->DbgVenda->rowCount(), 4);
  EXPECT_TRUE(janela->Botao("FiltroOn")->isHidden());
}

// The filter panel dragged by its title moves by the mouse's way, while
// the title's other events (its painting, the mouse's coming) are not read
// as the mouse's; the window then ended with the keys on the item grid and
// on the ledger grid, whose leaving reaches none of its filters. The
// sanitized build checks the type of every call: an event cast to a mouse
// event, or a filter that reached the half-ended window, was a report there.
TEST_F(FormularioLista, PainelArrastadoPeloTituloEFimComAsTeclasNasGrades) {
  Direitos(kDireitosVenda);
  Documento("VN-00000001/25", "01");
  for (const bool itens : {true, false}) {
    SCOPED_TRACE(itens ? "item grid" : "ledger grid");
    Abrir();
    janela->FiltroOffClick();
    QCoreApplication::processEvents();
    auto* titulo = janela->findChild<QWidget*>("LbFiltro");
    ASSERT_NE(titulo, nullptr);
    ASSERT_FALSE(janela->PnFiltro->isHidden());
    const QPoint antes = janela->PnFiltro->pos();
    const QPointF local(5, 5), global = titulo->mapToGlobal(local);
    const QPointF passo(30, 20);
    // Each event made as it is sent: the pointing device keeps one point
    // that a later event's making moves.
    const auto mouse = [&](QEvent::Type tipo, QPointF onde, Qt::MouseButton botao, Qt::MouseButtons botoes) {
      QMouseEvent e(tipo, local + onde, global + onde, botao, botoes, Qt::NoModifier);
      QApplication::sendEvent(titulo, &e);
    };
    mouse(QEvent::MouseButtonPress, {}, Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseMove, passo, Qt::NoButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, passo, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(janela->PnFiltro->pos(), antes + passo.toPoint());
    janela->FiltroSigaClick(janela->FiltroSiga);
    QTableWidget* grade = itens ? janela->DbgVendaDetalhe : janela->DbgRecPag;
    grade->setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), grade);
    delete janela;
    janela = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
  }
}

TEST_F(FormularioLista, CodigoDeProdutoListaQuemOTem) {
  Direitos(kDireitosVenda);
  Documento("VN-00000001/25", "01");
  Documento("VN-00000002/25", "01");
  Documento("VN-00000003/25", "01");
  Linha("VN-00000001/25", "P1");
  Linha("VN-00000001/25", "P1");
  Linha("VN-00000002/25", "P2");
  Linha("VN-00000003/25", "P1");
  Abrir();
  janela->CliForFiltro->setText("NINGUEM");  // ignored beside a product
  janela->CodigoProduto->setText("P1");
  janela->FiltroSigaClick(janela->FiltroSiga);
  QStringList n = Numeros();
  n.sort();
  EXPECT_EQ(n, QStringList({"VN-00000001/25", "VN-00000003/25"}));
  EXPECT_TRUE(janela->SqlLista.contains(" order by venda.")) << janela->SqlLista.toStdString();
  janela->LimiteBanco();
  EXPECT_EQ(janela->TotalMovimento, 2);  // the document holding P1 twice counts once
}

TEST_F(FormularioLista, StatusDaNfeDeCadaDocumento) {
  Direitos(kDireitosVenda);
  struct Caso {
    const char* numero;
    const char* tipoNota;
    const char* status;  // empty: no danfe row
    const char* marca;
  } casos[] = {
      {"VN-00000001/25", "E", "Autorizado", "BtImagemNfe"}, {"VN-00000002/25", "E", "Cancelada", "NfeCancelada"},
      {"VN-00000003/25", "E", "FSDA", "NfeContingencia"},   {"VN-00000004/25", "E", "Em processo", "NfePendente"},
      {"VN-00000005/25", "E", "", ""},                       {"VN-00000006/25", "", "Autorizado", ""},
  };
  for (const Caso& c : casos) {
    Documento(c.numero, "01");
    Rede(QStringLiteral("update venda set tiponota='%1' where numero='%2'").arg(c.tipoNota, c.numero));
    if (*c.status)
      Rede(QStringLiteral("insert into danfe (empresa,numero,autorizacao) values ('LOJA','%1','%2')")
               .arg(c.numero, c.status));
  }
  Abrir();
  ASSERT_EQ(janela->DbgVenda->rowCount(), 6);
  for (int l = 0; l < 6; ++l) {
    const QString numero = janela->DbgVenda->texto(l, 0);
    for (const Caso& c : casos)
      if (numero == c.numero) { EXPECT_EQ(janela->MarcaNfe(l), c.marca) << c.numero; }
  }
}

TEST_F(FormularioLista, PintarALinhaNaoConsultaDeNovo) {
  Direitos(kDireitosVenda);
  for (int i = 1; i <= 40; ++i) {
    const QString numero = QStringLiteral("VN-%1/25").arg(i, 8, 10, QLatin1Char('0'));
    Documento(numero, "01");
    Rede("update venda set tiponota='E' where numero='" + numero + "'");
    if (i % 2) Rede("insert into danfe (empresa,numero,autorizacao) values ('LOJA','" + numero + "','Autorizado')");
  }
  Abrir();
  ASSERT_EQ(janela->DbgVenda->rowCount(), 40);
  const auto pintar = [this] {
    const qint64 antes = Enviadas();
    (void)janela->DbgVenda->grab();
    return Enviadas() - antes - 1;
  };
  const auto linhasVisiveis = [this] {
    const int primeira = janela->DbgVenda->rowAt(0);
    const int ultima = janela->DbgVenda->rowAt(janela->DbgVenda->viewport()->height() - 1);
    return (ultima < 0 ? janela->DbgVenda->rowCount() - 1 : ultima) - primeira + 1;
  };
  // The first painting reads each shown row's NF-e status at most once,
  // whatever the number of its cells; painting again reads nothing.
  const qint64 primeira = pintar();
  EXPECT_GT(primeira, 0);
  EXPECT_LE(primeira, linhasVisiveis());
  EXPECT_EQ(pintar(), 0);
  janela->DbgVenda->scrollToBottom();
  EXPECT_LE(pintar(), linhasVisiveis());
  EXPECT_EQ(pintar(), 0);
  // A list read again reads the status again.
  janela->FiltroSigaClick(nullptr);
  EXPECT_GT(pintar(), 0);
}

TEST_F(FormularioLista, RolarLeAsParcelasPorPagina) {
  Direitos(kDireitosVenda);
  const auto numero = [](int i) { return QStringLiteral("VN-%1/25").arg(i, 8, 10, QLatin1Char('0')); };
  for (int i = 1; i <= 60; ++i)
    Documento(numero(i), "01", "1", i == 9 ? "MARIA" : i == 58 ? "D''AVILA" : "JOAO");  // pasted quoted
  const auto titulo = [this](const QString& documento, const QString& cliente, const QString& tipo, int valor) {
    Rede(QStringLiteral("insert into recpag (empresa,maquina,tipo,documento,cliente,valorprevisto) values "
                        "('LOJA','01','%1','%2','%3',%4)")
             .arg(tipo, documento, QString(cliente).replace("'", "''"))
             .arg(valor));
  };
  // By the number (receivables only), by the invoice number, the customer
  // account of the same amount, a customer with a quote in the name.
  titulo(numero(2) + "-F01", "JOAO", "2", 4);
  titulo(numero(2) + "-F02", "JOAO", "4", 6);
  titulo(numero(2) + "-P01", "JOAO", "1", 9);
  Rede("update venda set nf='000777' where numero='" + numero(7) + "'");
  titulo("000777-F01", "JOAO", "2", 10);
  titulo("C.CLIENTE", "MARIA", "2", 10);
  titulo("C.CLIENTE", "MARIA", "2", 11);
  titulo(numero(58) + "-F01", "D'AVILA", "2", 10);
  titulo(numero(51) + "-F01", "JOAO", "2", 10);
  Abrir();
  ASSERT_EQ(janela->DbgVenda->rowCount(), 60);

  // Browsing every row: its items, and the instalments of each page of
  // fifty documents in one reading per shape of reading (a document with an
  // invoice number is looked for once more, by it).
  QStringList porPagina;
  const qint64 antes = Enviadas();
  for (int l = 0; l < 60; ++l) {
    ASSERT_TRUE(janela->SelecionarDocumento(l));
    porPagina << Parcelas();
    EXPECT_EQ(janela->DbgRecPag->rowCount(), janela->Arq->RecPag.size());
  }
  EXPECT_EQ(Enviadas() - antes - 1, 60 + 2 + 1);
  // Each row shows what its own reading finds.
  QStringList porDocumento;
  for (int l = 0; l < 60; ++l) {
    ASSERT_TRUE(janela->SelecionarDocumento(l));
    janela->Arq->Debitos(janela->ColunaDebitos());
    porDocumento << Parcelas();
  }
  EXPECT_EQ(porPagina, porDocumento);
  for (const QString& esperado : {numero(2) + ":" + numero(2) + "-F01 4;" + numero(2) + "-F02 6",
                                  numero(7) + ":000777-F01 10", numero(9) + ":C.CLIENTE 10",
                                  numero(58) + ":" + numero(58) + "-F01 10", numero(51) + ":" + numero(51) + "-F01 10",
                                  numero(1) + ":"})
    EXPECT_TRUE(porPagina.contains(esperado)) << esperado.toStdString() << "\n" << porPagina.join('\n').toStdString();

  // An instalment written after the page was read shows once the list is
  // read again.
  titulo(numero(1) + "-F01", "JOAO", "2", 3);
  janela->FiltroSigaClick(nullptr);
  for (int l = 0; l < 60; ++l)
    if (janela->DbgVenda->texto(l, 0) == numero(1)) {
      ASSERT_TRUE(janela->SelecionarDocumento(l));
      EXPECT_EQ(Parcelas(), numero(1) + ":" + numero(1) + "-F01 3");
    }
}

TEST_F(FormularioLista, ItensAoPassarDeUmDocumentoAOutro) {
  Direitos(kDireitosVenda);
  Documento("VN-00000001/25", "01");
  Documento("VN-00000002/25", "01");
  Linha("VN-00000001/25", "A");
  Linha("VN-00000001/25", "B", "R");
  Linha("VN-00000002/25", "C");
  Linha("VN-00000002/25", "D");
  Linha("VN-00000002/25", "E");
  Abrir();
  const int codigo = janela->ColunaDoItem("codigo");
  const auto itens = [this, codigo] {
    QStringList r;
    for (int l = 0; l < janela->DbgVendaDetalhe->rowCount(); ++l) {
      const QTableWidgetItem* item = janela->DbgVendaDetalhe->item(l, codigo);
      r << item->text() + (item->foreground().color() == Qt::gray ? "(R)" : "");
    }
    return r;
  };
  for (int vez = 0; vez < 2; ++vez)
    for (int l = 0; l < 2; ++l) {
      ASSERT_TRUE(janela->SelecionarDocumento(l));
      const bool primeiro = janela->Arq->Venda.Numero == "VN-00000001/25";
      EXPECT_EQ(itens(), primeiro ? QStringList({"A", "B(R)"}) : QStringList({"C", "D", "E"}));
      EXPECT_EQ(janela->DbgVendaDetalhe->currentRow(), -1);
      for (int i = 0; i < janela->DbgVendaDetalhe->rowCount(); ++i)
        EXPECT_EQ(janela->DbgVendaDetalhe->item(i, 0)->data(Qt::UserRole).toLongLong(),
                  ValorRede("select recno from vendadet where codigo='" + janela->DbgVendaDetalhe->item(i, codigo)->text() +
                            "'").toLongLong());
    }
}

TEST_F(FormularioLista, AbreEmUmDocumento) {
  Direitos(kDireitosVenda);
  Documento("CP-00000004/24", "01", "2");
  Documento("CP-00000005/24", "01", "2");
  Documento("VN-00000005/24", "01");
  const QString recno = ValorRede("select recno from venda where numero='CP-00000005/24'");
  janela = AbrirDocumentoMovimento("CP-00000005/24", recno);
  ASSERT_EQ(janela->CbTipo->count(), 1);
  EXPECT_EQ(janela->CbTipo->itemText(0), "Compra");
  EXPECT_EQ(Numeros(), QStringList({"CP-00000005/24"}));
  EXPECT_EQ(janela->Arq->Venda.Numero, "CP-00000005/24");
  delete janela;
  // A number without a known prefix leaves the kind list empty.
  janela = AbrirDocumentoMovimento("XY-00000001/24", "1");
  EXPECT_EQ(janela->CbTipo->count(), 0);
}

// Opening a kind reads its list, the items and the instalments of the
// document it selects: the list read whole tells how many documents the
// title names (no count), the ten newest are counted; whether batches are
// registered is read once while the window is shown (a batch registered
// meanwhile counts from the next showing).
TEST_F(FormularioLista, AbrirOTipoLeSoOQueMostra) {
  Direitos(kDireitosVenda);
  for (int i = 1; i <= 12; ++i) Documento(QStringLiteral("VN-%1/25").arg(i, 8, 10, QLatin1Char('0')), "01");
  Abrir();
  for (const bool dez : {false, true}) {
    SCOPED_TRACE(dez ? "dez" : "todos");
    janela->Ck10->setChecked(dez);
    const qint64 antes = Enviadas();
    janela->EscolherTipo(QStringLiteral("Venda"));
    EXPECT_EQ(Enviadas() - antes - 1, dez ? 4 : 3);
    EXPECT_EQ(janela->DbgVenda->rowCount(), dez ? 10 : 12);
    EXPECT_EQ(janela->TotalMovimento, 12);
    EXPECT_TRUE(janela->Caption().contains("(Total 12 registros")) << janela->Caption().toStdString();
  }
  janela->Ck10->setChecked(false);
  EXPECT_FALSE(janela->ContextoDoTipo().LotesCadastrados);
  Rede("insert into validade (codigo) values ('A')");
  EXPECT_FALSE(janela->ContextoDoTipo().LotesCadastrados);
  janela->hide();
  janela->show();
  EXPECT_TRUE(janela->ContextoDoTipo().LotesCadastrados);
}

TEST_F(FormularioLista, DezMaisNovosEIncluir) {
  Direitos(kDireitosVenda);
  for (int i = 1; i <= 12; ++i) Documento(QStringLiteral("VN-%1/25").arg(i, 8, 10, QLatin1Char('0')), "01");
  Abrir();
  EXPECT_EQ(janela->DbgVenda->rowCount(), 12);
  ASSERT_TRUE(janela->IncluirClick()) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(janela->Ck10->isChecked());
  EXPECT_EQ(janela->CbOrdem->currentText(), "Recno");
  ASSERT_EQ(janela->DbgVenda->rowCount(), 11);
  EXPECT_EQ(janela->DbgVenda->texto(0, 0), "VN-00000012/25");
  EXPECT_EQ(janela->DbgVenda->texto(9, 0), "VN-00000003/25");
  EXPECT_EQ(janela->DbgVenda->texto(10, 0), "");  // the new document after them
  EXPECT_EQ(janela->DbgVenda->currentRow(), 10);
  EXPECT_TRUE(janela->Arq->Inserindo);
  // Saved, it stays in the list whatever the filter until "&Filtrar" is pressed again.
  janela->EdCliente->setText("NOVO");
  ASSERT_TRUE(janela->GravarClick()) << Roteiro.Textos().toStdString();
  janela->DocumentoFiltro->setText("VN-00000001/25");
  janela->FiltroSigaClick(nullptr);
  EXPECT_TRUE(Numeros().contains(janela->Arq->Venda.Numero)) << Numeros().join(',').toStdString();
  janela->FiltroSigaClick(janela->FiltroSiga);
  EXPECT_EQ(Numeros(), QStringList({"VN-00000001/25"}));
}

TEST_F(FormularioLista, DireitosDoTipoNoFormulario) {
  Direitos({"vendaver", "compraver", "compraincluir", "compraretroativo", "movimentooutrosver"});
  Abrir();
  EXPECT_EQ(janela->LegendaTipo(), "Venda");
  EXPECT_FALSE(janela->BtIncluir->isEnabled());
  EXPECT_FALSE(janela->BtExcluir->isEnabled());
  EXPECT_FALSE(janela->PodeAlterarDocumento);
  // Without the start-date right: today, locked.
  EXPECT_TRUE(janela->InicioFiltro->isReadOnly());
  EXPECT_EQ(janela->InicioFiltro->text(), Proceda->DataDisplay.Text);
  EXPECT_FALSE(janela->Botao("BtGrade")->isHidden());
  EXPECT_TRUE(janela->Botao("BtCapturaXmlCompra")->isHidden());
  // Without the employee-login right the employee filter is the user's.
  EXPECT_FALSE(janela->FuncionarioFiltro->isEnabled());
  EXPECT_EQ(janela->FuncionarioFiltro->currentText(), "ANA");

  janela->EscolherTipo("Compra");
  EXPECT_TRUE(janela->BtIncluir->isEnabled());
  EXPECT_FALSE(janela->InicioFiltro->isReadOnly());
  EXPECT_EQ(janela->InicioFiltro->text(), "");  // emptied when it was locked
  EXPECT_FALSE(janela->Botao("BtCapturaXmlCompra")->isHidden());
  EXPECT_FALSE(janela->Botao("ComoPagar")->isHidden());
  EXPECT_EQ(janela->OrdemItens, "Recno");
  EXPECT_EQ(janela->DireitoExclusao, "compraexcluir");
  EXPECT_TRUE(janela->CamposLista.contains("serie"));
  EXPECT_TRUE(janela->CamposItens.contains("lote"));
  EXPECT_EQ(janela->DbgVenda->titulo(janela->ColunaDoCampo("cliente")), "Fornecedor [ F3 ]");
}

TEST_F(FormularioLista, RegrasDeTeclasEDuploClique) {
  Direitos(kDireitosVenda);
  Produto("A", 10);
  Documento("VN-00000001/25", "01");
  Linha("VN-00000001/25", "A");
  Linha("VN-00000001/25", "B", "R");
  Rede("insert into recpag (documento,empresa,cliente,maquina,tipo,valorprevisto) values "
       "('VN-00000001/25-F01','LOJA','JOAO','01','2',10)");
  Abrir();
  ASSERT_EQ(janela->DbgVendaDetalhe->rowCount(), 2);
  // '.' in a price becomes ','.
  janela->EdPreco->setFocus();
  Tecla(janela->EdPreco, Qt::Key_Period, {}, ".");
  EXPECT_EQ(janela->EdPreco->text(), ",");
  // Double click on a removed line's price: refused, nothing opened.
  const int preco = janela->ColunaDoItem("precovenda");
  janela->DbgVendaDetalhe->setCurrentCell(1, preco);
  janela->DuploClick(janela->DbgVendaDetalhe);
  EXPECT_TRUE(Roteiro.Mostrou("ANA esse registro está excluído !!!"));
  EXPECT_FALSE(janela->Arq->ItemEditando);
  // Double click elsewhere marks the line for conversion, and again unmarks it.
  janela->DbgVendaDetalhe->setCurrentCell(0, janela->ColunaDoItem("qtde"));
  janela->DuploClick(janela->DbgVendaDetalhe);
  EXPECT_EQ(ValorRede("select converte from vendadet where codigo='A'"), "*");
  janela->DuploClick(janela->DbgVendaDetalhe);
  EXPECT_EQ(ValorRede("select converte from vendadet where codigo='A'"), " ");
  // Enter on the last item column of a document with ledger rows adds no line.
  janela->Arq->Debitos(QStringLiteral("Documento"));
  ASSERT_FALSE(janela->Arq->RecPag.isEmpty());
  janela->DbgVendaDetalhe->setFocus();
  janela->DbgVendaDetalhe->setCurrentCell(0, janela->DbgVendaDetalhe->columnCount() - 1);
  Tecla(janela->DbgVendaDetalhe, Qt::Key_Return, {}, "\r");
  EXPECT_FALSE(janela->Arq->ItemInserindo);
  Direitos(kDireitosVenda + QStringList{"VendaMudaVendaPaga"});
  Tecla(janela->DbgVendaDetalhe, Qt::Key_Return, {}, "\r");
  EXPECT_TRUE(janela->Arq->ItemInserindo) << Roteiro.Textos().toStdString();
  // Up arrow while a line is being added cancels it.
  Tecla(janela->DbgVendaDetalhe, Qt::Key_Up);
  EXPECT_FALSE(janela->Arq->ItemInserindo);
}

TEST_F(FormularioLista, MargensPelaTeclaF12) {
  Direitos(kDireitosVenda);
  Produto("A", 10);
  Produto("B", 10);
  Rede("update estoque set precovenda=10, precorevenda=12, precocusto=3 where codigo='A'");
  Rede("update estoque set precovenda=5, precorevenda=5, precocusto=0, margemlucro=7 where codigo='B'");
  Documento("VN-00000001/25", "01");
  Linha("VN-00000001/25", "A");
  Linha("VN-00000001/25", "B");
  Abrir();
  janela->DescontoTotal->setFocus();
  Tecla(janela->DescontoTotal, Qt::Key_F12);
  EXPECT_DOUBLE_EQ(NumeroRede("select margemlucro from estoque where codigo='A'"), 233.33);  // cut, not rounded
  EXPECT_DOUBLE_EQ(NumeroRede("select margemlucrorevenda from estoque where codigo='A'"), 300);
  EXPECT_DOUBLE_EQ(NumeroRede("select margemlucro from estoque where codigo='B'"), 7);  // no cost: left alone
  EXPECT_TRUE(janela->PnAviso->isHidden());
}

// A consignment return picks its lines among the sale's items still with the
// customer (F3 on the code): the chosen item is copied into the line, which
// keeps the sale line it returns.
TEST_F(FormularioLista, DevolucaoDeConsignacaoCopiaOsItensConsignados) {
  modulo->CriaTmpDetalhe();
  Direitos(kDireitosVenda + QStringList{"DevConsignacaoVer", "DevConsignacaoIncluir", "devconsignacaoalterar",
                                        "devconsignacaoretroativo"});
  Produto("A", 10);
  Produto("B", 10);
  const QString linhaA = ConsignadaComDevolucao();
  Abrir();
  janela->EscolherTipo("Devolução Venda Consignada");
  ASSERT_TRUE(janela->BtIncluirClick()) << Roteiro.Textos().toStdString();
  janela->EdCliente->setText("JOAO");
  janela->EdPlaca->setText("VC-00000001/26");
  // F3 on the line's code: the items still out, the first one chosen.
  Escolhas << linhaA;
  janela->EdCodigo->setFocus();
  Tecla(janela->EdCodigo, Qt::Key_F3);
  ASSERT_EQ(Pesquisas.size(), 1) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Pesquisas.first(), "detx|Relação de Itens Consignados na Venda [VC-00000001/26]|");
  EXPECT_EQ(Valor("select concat(codigo,'=',cast(qtde as signed)) from detx order by codigo", Proceda->Tmp.Database), "A=2");
  EXPECT_EQ(Valor("select count(*) from detx", Proceda->Tmp.Database), "2");
  EXPECT_EQ(janela->EdCodigo->text(), "A");
  EXPECT_EQ(janela->EdQtde->text(), "0");
  EXPECT_EQ(janela->Arq->Item.ClassificacaoFiscal, linhaA);
  EXPECT_EQ(janela->Arq->Item.CodigoFornecedor, "SA");
  // The sale knows what came back and what is still due.
  EXPECT_EQ(ValorRede("select destinatario from venda where numero='VC-00000001/26'"), "[CD-00000009/26]");
  EXPECT_DOUBLE_EQ(NumeroRede("select icmsfrete from venda where numero='VC-00000001/26'"), 10);
  EXPECT_DOUBLE_EQ(NumeroRede("select total from venda where numero='VC-00000001/26'"), 39);
  EXPECT_DOUBLE_EQ(NumeroRede("select reducaobase from vendadet where recno=" + linhaA), 2);
  // One unit returned: the line keeps the sale line it returns; the stock comes back.
  janela->EdQtde->setText("1");
  ASSERT_TRUE(janela->GravarItemClick()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(ValorRede("select classificacaofiscal from vendadet where numero like 'CD-00000001%'"), linhaA);
  EXPECT_DOUBLE_EQ(NumeroRede("select precovenda from vendadet where numero like 'CD-00000001%'"), 10);
  EXPECT_DOUBLE_EQ(Saldo("A"), 11);
  // Without the sale's number the items cannot be listed.
  ASSERT_TRUE(janela->BtIncluirClick());
  janela->EdCodigo->setFocus();
  Tecla(janela->EdCodigo, Qt::Key_F3);
  EXPECT_TRUE(Roteiro.Mostrou("ANA o número da venda consignada deve ser colocada no objeto, Verifique !!!"));
  EXPECT_EQ(Pesquisas.size(), 1);
}

// A consigned sale shows, per line, what is still with the customer, what
// came back, the value still out and the days of the period, at both screens.
TEST_F(FormularioLista, ConsignadaMostraOQueAindaEstaComOCliente) {
  modulo->CriaTmpDetalhe();
  Direitos(kDireitosVenda + QStringList{"consignacaover", "consignacaoalterar"});
  const QString linhaA = ConsignadaComDevolucao();
  Rede("update vendadet set inicioservico='2026-03-01',terminoservico='2026-03-04' where recno=" + linhaA);
  Abrir();
  for (const QSize tamanho : {QSize(1366, 768), QSize(1024, 768)}) {
    SCOPED_TRACE(tamanho.width());
    janela->resize(tamanho);
    janela->EscolherTipo("Venda Consignada");
    ASSERT_TRUE(janela->SelecionarDocumento(0)) << Roteiro.Textos().toStdString();
    ASSERT_EQ(janela->Arq->Venda.Numero, "VC-00000001/26");
    QStringList linhas;
    for (int l = 0; l < janela->DbgVendaDetalhe->rowCount(); ++l) {
      QStringList celulas;
      for (const char* campo : {"codigo", "dias", "qtdedev", "qtdeatual", "totalatual"}) {
        const int c = janela->ColunaDoItem(campo);
        ASSERT_GE(c, 0) << campo;
        ASSERT_FALSE(janela->DbgVendaDetalhe->isColumnHidden(c)) << campo;
        celulas << janela->DbgVendaDetalhe->item(l, c)->text();
      }
      linhas << celulas.join('|');
    }
    EXPECT_EQ(linhas, QStringList({"A|3|1,000|2,000|20,00", "B||0,000|2,000|19,00"}));
  }
  // A sale that is not consigned has none of these columns.
  janela->EscolherTipo("Venda");
  EXPECT_LT(janela->ColunaDoItem("qtdeatual"), 0);
}

// The product search puts the product into a new line (a line being changed
// is saved first) and a service gets its ISS rate; a search on a saved line's
// column writes into that line, saved with it.
TEST_F(FormularioLista, BuscasGravadasComALinha) {
  const auto chamarAnterior = Vizinhos().ChamarModulo;
  QStringList chamados;
  Vizinhos().ChamarModulo = [&](const QString& entrada, const QStringList&) {
    chamados << entrada;
    Proceda->Produto.Text = "S1";
    return true;
  };
  Direitos(kDireitosVenda + QStringList{"vertributo"});
  // The tax situation chosen is a registered one.
  modulo->CriaTributo();
  Rede("insert into tributo (codigo) values ('060')");
  IssPadrao = "5,00";
  Produto("A", 10);
  Produto("S1", 0, "UN", "LOJA", "Serviço");
  Documento("VN-00000001/25", "01");
  Linha("VN-00000001/25", "A");
  Abrir();
  ASSERT_EQ(janela->DbgVendaDetalhe->rowCount(), 1);
  // The saved line is being changed when the product is searched from the entry line.
  ASSERT_TRUE(janela->EditarItem(0));
  janela->EdQtde->setText("2");
  janela->EdCodigo->setFocus();
  Tecla(janela->EdCodigo, Qt::Key_F3);
  EXPECT_EQ(chamados, QStringList({"TListaProdutosCaixa.Mostrar"}));
  EXPECT_DOUBLE_EQ(NumeroRede("select qtde from vendadet where codigo='A'"), 2);
  ASSERT_TRUE(janela->Arq->ItemInserindo);
  EXPECT_EQ(janela->EdCodigo->text(), "S1");
  EXPECT_EQ(janela->EdDescricao->text(), "PRODUTO S1");
  janela->EdUnidade->setText("UN");
  janela->EdQtde->setText("1");
  janela->EdPreco->setText("30");
  ASSERT_TRUE(janela->GravarItemClick()) << Roteiro.Textos().toStdString();
  EXPECT_DOUBLE_EQ(NumeroRede("select iss from vendadet where codigo='S1'"), 5);
  EXPECT_DOUBLE_EQ(NumeroRede("select iss from vendadet where codigo='A'"), 0);

  // F3 on the tax situation of the saved line "A": written into the line, saved with it.
  const int sittrib = janela->ColunaDoItem("sittrib");
  ASSERT_GE(sittrib, 0);
  janela->DbgVendaDetalhe->setFocus();
  for (int l = 0; l < janela->DbgVendaDetalhe->rowCount(); ++l)
    if (janela->DbgVendaDetalhe->item(l, janela->ColunaDoItem("codigo"))->text() == "A")
      janela->DbgVendaDetalhe->setCurrentCell(l, sittrib);
  Escolhas << "060";
  Tecla(janela->DbgVendaDetalhe, Qt::Key_F3);
  ASSERT_EQ(Pesquisas.size(), 1);
  EXPECT_TRUE(Pesquisas.first().startsWith("tributo|Situação tributária|"));
  EXPECT_TRUE(janela->Arq->ItemEditando);
  EXPECT_EQ(ValorRede("select sittrib from vendadet where codigo='A'"), "");
  Tecla(janela->DbgVendaDetalhe, Qt::Key_S, Qt::AltModifier);
  EXPECT_EQ(ValorRede("select sittrib from vendadet where codigo='A'"), "060");
  EXPECT_DOUBLE_EQ(NumeroRede("select qtde from vendadet where codigo='A'"), 2);
  Vizinhos().ChamarModulo = chamarAnterior;
  IssPadrao.clear();
}

// F3 on the customer of a document opens the customer account window with
// its seven arguments in their order: name, company, receiving account,
// default customer, calling module, prospect flag, origin.
TEST_F(FormularioLista, ContaDoClientePelaTeclaF3) {
  const auto chamarAnterior = Vizinhos().ChamarModulo;
  QString entrada;
  QStringList argumentos;
  Vizinhos().ChamarModulo = [&](const QString& e, const QStringList& a) {
    entrada = e;
    argumentos = a;
    Proceda->VidaCliente.Text = "MARIA";
    return true;
  };
  const QString contaAnterior = VendaContaCliente;
  VendaContaCliente = "CAIXA LOJA";
  Direitos(kDireitosVenda);
  Documento("VN-00000001/25", "01");
  Abrir();
  janela->DbgVenda->setFocus();
  janela->DbgVenda->setCurrentCell(0, janela->ColunaDoCampo("cliente"));
  Tecla(janela->DbgVenda, Qt::Key_F3);
  EXPECT_EQ(entrada, "TVidaCliente.VidaMostrar");
  EXPECT_EQ(argumentos, QStringList({"JOAO", "LOJA", "CAIXA LOJA", "", "", "NAO", ""}));
  Vizinhos().ChamarModulo = chamarAnterior;
  VendaContaCliente = contaAnterior;
}

TEST_F(FormularioLista, PontaAPontaPeloTeclado) {
  Direitos(kDireitosVenda);
  Produto("A", 50);
  Rede("insert into natureza (codigo,descricao) values ('5102','VENDA')");
  Documento("VN-00000001/25", "01", "1", "MARIA");
  Documento("VN-00000002/25", "02", "1", "JOSE");
  Abrir();
  // Filter by keyboard: Alt+D opens the panel, the fields are typed, "&Filtrar".
  Tecla(janela->DbgVenda, Qt::Key_D, Qt::AltModifier);
  ASSERT_FALSE(janela->PnFiltro->isHidden());
  janela->CliForFiltro->setText("MAR");
  if (const QByteArray destino = qgetenv("VARNEL_CAPTURA_FILTRO"); !destino.isEmpty())
    janela->grab().save(QString::fromLocal8Bit(destino));
  janela->FiltroSiga->click();
  ASSERT_EQ(Numeros(), QStringList({"VN-00000001/25"}));
  janela->SelecionarDocumento(0);

  // F3 on the nature column: the search window, its choice written, next column.
  const int natureza = janela->ColunaDoCampo("natureza");
  janela->DbgVenda->setFocus();
  janela->DbgVenda->setCurrentCell(0, natureza);
  Escolhas << "5102";
  Tecla(janela->DbgVenda, Qt::Key_F3);
  ASSERT_EQ(Pesquisas.size(), 1);
  EXPECT_EQ(Pesquisas.first(), "Natureza|Natureza da Operação|");
  EXPECT_EQ(janela->Arq->Venda.Natureza, "5102");
  EXPECT_EQ(janela->DbgVenda->currentColumn(), natureza + 1);
  Tecla(janela->DbgVenda, Qt::Key_S, Qt::AltModifier);  // Alt+S saves
  EXPECT_EQ(ValorRede("select natureza from venda where numero='VN-00000001/25'"), "5102");

  // A new line by keyboard: Insert in items mode, code, quantity with '.', Enter to the end.
  janela->DbgVendaDetalhe->setFocus();
  EXPECT_EQ(janela->ModoEdicao, "2");
  Tecla(janela->DbgVendaDetalhe, Qt::Key_Insert);
  ASSERT_TRUE(janela->Arq->ItemInserindo) << Roteiro.Textos().toStdString();
  janela->EdCodigo->setText("A");
  janela->EdDescricao->setText("PRODUTO A");
  janela->EdUnidade->setText("UN");
  janela->EdQtde->setText("2");
  janela->EdPreco->setFocus();
  for (const char* c : {"7", ".", "5"}) Tecla(janela->EdPreco, 0, {}, QString::fromLatin1(c));
  EXPECT_EQ(janela->EdPreco->text(), "7,5");
  Tecla(janela->EdPreco, Qt::Key_Return, {}, "\r");
  EXPECT_FALSE(janela->Arq->ItemEditando) << Roteiro.Textos().toStdString();
  EXPECT_DOUBLE_EQ(Saldo("A"), 48);
  EXPECT_EQ(janela->TotalGeral->text(), "15,00");

  // F2 opens the line (the last when none is selected, as right after a
  // line is saved), the quantity is changed, Alt+S saves line and document.
  janela->DbgVendaDetalhe->setFocus();
  janela->DbgVendaDetalhe->setCurrentCell(-1, -1);
  Tecla(janela->DbgVendaDetalhe, Qt::Key_F2);
  ASSERT_TRUE(janela->Arq->ItemEditando);
  EXPECT_EQ(janela->EdQtde->text(), "2");
  EXPECT_EQ(janela->EdCodigo->text(), janela->DbgVendaDetalhe->item(0, 0)->text());
  EXPECT_EQ(QApplication::focusWidget(), janela->EdQtde);
  janela->EdQtde->setText("3");
  Tecla(janela->EdQtde, Qt::Key_S, Qt::AltModifier);
  EXPECT_DOUBLE_EQ(Saldo("A"), 47);
  EXPECT_DOUBLE_EQ(NumeroRede("select total from venda where numero='VN-00000001/25'"), 22.5);
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
}

}  // namespace
