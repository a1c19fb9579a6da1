// The movement form's serial and lot panels, its hand-offs to the NF-e and
// NFS-e forms and to a dispatch document, the product search of a service,
// the PIS/COFINS detail dialog, the grid colours and the product-register
// button. The serial panel is docs/movimento-serie.png and the tax dialog
// docs/tributo-piscofins.png (saved when VARNEL_CAPTURA names a folder).
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include "schema/carga_configuracao.h"
#include "shared/dados/configuracao.h"
#include "stock/telas/detalhe_item.h"
#include "stock/telas/estoque_cadastro.h"
#include "stock/telas/grade_documentos.h"
#include "stock/telas/teclado_movimento_teste.h"

namespace {

class RepassesMovimento : public MovimentoPeloTeclado {
protected:
  void SetUp() override {
    MovimentoPeloTeclado::SetUp();
    modulo->CriaTribpiscofins();
    Vizinhos().ChamarModulo = [this](const QString& entrada, const QStringList& argumentos) {
      Chamadas << entrada;
      Argumentos = argumentos;
      if (entrada == QStringLiteral("TListaProdutosCaixa.Mostrar")) Proceda->Produto.Text = Escolhido;
      return true;
    };
    Direitos({"vendaver", "compraver", "movimentooutrosver", "movimentovendedorloginver", "VendaIncluir", "vendaalterar", "VendaValor", "VendaMudaAntigo", "CompraIncluir",
              "compraalterar", "EstVerProdutos"});
    listaAntes = Proceda->ListaConfigRede;
  }
  void TearDown() override {
    Proceda->ListaConfigRede = listaAntes;
    IssPadrao.clear();
    delete EstoqueCadastro;
    MovimentoPeloTeclado::TearDown();
  }
  // A saved document of the kind, for `parte`, with lines (code, quantity).
  QString Documento(const QString& legenda, const QList<std::pair<QString, double>>& linhas,
                    const QString& parte = QStringLiteral("JOAO")) {
    form.Legenda = legenda;
    form.Tabela = TabelaDoCabecalho(legenda);
    form.Itens = form.Tabela + "det";
    for (const auto& [codigo, qtde] : linhas)
      if (ValorRede("select count(*) from estoque where codigo='" + codigo + "'") == "0") ProdutoCom(codigo, "saldo=100");
    NovoDocumento(parte);
    for (const auto& [codigo, qtde] : linhas) EXPECT_TRUE(NovaLinha(codigo, qtde)) << Roteiro.Textos().toStdString();
    arq->RelerCabecalho();
    return arq->Venda.Numero;
  }
  // The form shown on a kind at the given size, on its first document and line.
  void Abrir(const QString& legenda, const QSize& tamanho = QSize(1366, 768)) {
    delete janela;
    janela = new TEstoqueSaida;
    janela->resize(tamanho);
    janela->show();
    janela->activateWindow();
    QApplication::setActiveWindow(janela);
    janela->EscolherTipo(legenda);
    ASSERT_GT(janela->DbgVenda->rowCount(), 0);
    janela->SelecionarDocumento(0);
    janela->MontaDetalhe();
    if (janela->DbgVendaDetalhe->rowCount() > 0) janela->DbgVendaDetalhe->setCurrentCell(0, 0);
  }
  QStringList TextosColuna(QTableWidget* g, int coluna) {
    QStringList t;
    for (int l = 0; l < g->rowCount(); ++l) t << (g->item(l, coluna) ? g->item(l, coluna)->text() : QString());
    return t;
  }
  // The colour of a cell as painted.
  QColor Fundo(QTableWidget* g, int linha, int coluna) {
    const QImage imagem = g->viewport()->grab().toImage();
    const QRect r = g->visualRect(g->model()->index(linha, coluna));
    return imagem.pixelColor(r.left() + 2, r.top() + 2);
  }
  QStringList Chamadas, Argumentos, listaAntes;
  QString Escolhido;
};

TEST_F(RepassesMovimento, SeriesDaCompraPeloTeclado) {
  const QString compra = Documento("Compra", {{"A", 5}}, "FORNECEDOR");
  // Three serials recorded, one of them without company or terminal.
  Rede("insert into seriecp (empresa,numero,maquina,codigo,codigobarra) values ('LOJA','" + compra +
       "','01','A','S1'),('LOJA','" + compra + "','','A','S2'),('','" + compra + "',null,'A','S3'),('LOJA','" + compra +
       "','01','B','OUTRO')");
  for (const QSize tamanho : {QSize(1024, 768), QSize(1366, 768)}) {
    SCOPED_TRACE(tamanho.width());
    Rede("delete from seriecp where codigobarra in ('S4','S5','S6')");
    Abrir("Compra", tamanho);
    ASSERT_TRUE(janela->BtSerieClick());
    EXPECT_TRUE(janela->PnSerie->isVisible());
    EXPECT_EQ(janela->EdProduto->text(), "PRODUTO A");
    EXPECT_EQ(janela->QtdeMaxima->text(), "5");
    EXPECT_EQ(janela->QtLancado->text(), "3");
    EXPECT_EQ(janela->QtResta->text(), "2");
    EXPECT_EQ(TextosColuna(janela->DbgSerie, 2), QStringList({"S1", "S2", "S3"}));
    ASSERT_EQ(Focado(), "DbgSerie");
    // Enter opens a row of the document's company; each serial typed and
    // Enter saves it and opens the next; the sixth unit's is refused.
    Enter();
    ASSERT_EQ(janela->DbgSerie->rowCount(), 4);
    for (const char* serial : {"S4", "S5"}) {
      Digitar(QString::fromLatin1(serial));
      Enter();
      EXPECT_EQ(janela->DbgSerie->item(janela->DbgSerie->rowCount() - 1, 0)->text(), "LOJA") << serial;
    }
    EXPECT_EQ(ValorRede("select count(*) from seriecp where codigobarra in ('S4','S5')"), "2");
    for (QWidget* w : std::initializer_list<QWidget*>{janela->DbgSerie, janela->SigaGeraBarra, janela->QtResta,
                                                      janela->SerieSair})
      EXPECT_FALSE(w->visibleRegion().isEmpty()) << w->objectName().toStdString();
    if (tamanho.width() == 1366) Fotografar("movimento-serie.png");
    Digitar("S6");
    Enter();
    EXPECT_TRUE(Roteiro.Mostrou("A quantidade de Números de Série [6] está maior que a quantidade da Compra [5], "
                                "Inclusão Abortada !!!"))
        << Roteiro.Textos().toStdString();
    EXPECT_EQ(ValorRede("select count(*) from seriecp where codigobarra='S6'"), "0");
    // The panel dragged by its title moves by the distance dragged.
    const QPoint antes = janela->PnSerie->pos();
    const QPoint inicio = janela->LbSerial->mapToGlobal(QPoint(5, 5));
    QMouseEvent pega(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(inicio), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(janela->LbSerial, &pega);
    QMouseEvent solta(QEvent::MouseButtonRelease, QPointF(35, 25), QPointF(inicio + QPoint(30, 20)), Qt::LeftButton,
                      Qt::NoButton, {});
    QApplication::sendEvent(janela->LbSerial, &solta);
    EXPECT_EQ(janela->PnSerie->pos(), antes + QPoint(30, 20));
    janela->DbgSerie->setFocus();
    // Esc leaves the panel for the item grid.
    Tecla(Qt::Key_Escape);
    EXPECT_FALSE(janela->PnSerie->isVisible());
    EXPECT_EQ(Focado(), "DbgVendaDetalhe");
  }

  // The same line in a sale reads the sold serials.
  Documento("Venda", {{"A", 2}});
  Rede("insert into serievn (empresa,numero,maquina,codigo,codigobarra) values ('LOJA','" + arq->Venda.Numero +
       "','01','A','V1')");
  Abrir("Venda");
  ASSERT_TRUE(janela->BtSerieClick());
  EXPECT_EQ(TextosColuna(janela->DbgSerie, 2), QStringList({"V1"}));
  EXPECT_EQ(janela->QtResta->text(), "1");
}

TEST_F(RepassesMovimento, SugestaoEGeracaoDeSeriais) {
  Documento("Compra", {{"A", 4}}, "FORNECEDOR");
  Abrir("Compra");
  ASSERT_TRUE(janela->BtSerieClick());
  janela->BtSerieSugestaoClick();
  EXPECT_EQ(janela->TamanhoSerial->text(), "6");
  EXPECT_EQ(janela->CodigoInicial->text(), "000001");
  Rede("insert into seriecp (empresa,numero,codigo,codigobarra) values ('LOJA','CP-X','Z','ABC')");
  janela->BtSerieSugestaoClick();
  EXPECT_EQ(janela->TamanhoSerial->text(), "3");
  EXPECT_EQ(janela->CodigoInicial->text(), "001");
  Rede("update seriecp set codigobarra='000123' where codigobarra='ABC'");
  janela->BtSerieSugestaoClick();
  EXPECT_EQ(janela->CodigoInicial->text(), "000124");
  // The footer's run: two serials from the suggestion, at its width.
  janela->QtdeRequerida->setText("2");
  EXPECT_EQ(janela->SigaGeraBarraClick(), 2);
  EXPECT_EQ(TextosColuna(janela->DbgSerie, 2), QStringList({"000124", "000125"}));
  EXPECT_EQ(ValorRede("select count(*) from serie where codigobarra in ('000124','000125')"), "2");
}

TEST_F(RepassesMovimento, LotesBuscaOrdemELinha) {
  Rede("insert into validade (empresa,codigo,lote,validade,saldo,numeroserie) values "
       "('LOJA','10A','L1','2027-01-01',5,''),('LOJA','100','L2','2027-02-01',3,''),('LOJA','20','L1','2027-03-01',1,''),"
       "('LOJA','1X0','L9','2027-03-01',1,'')");
  Documento("Compra", {{"A", 1}}, "FORNECEDOR");
  Rede("update vendadet set lote='L7' where codigo='A'");
  Abrir("Compra");
  // A search typed: Enter walks company, code and lot, then searches.
  janela->ValidadeBuscaClick();
  EXPECT_EQ(janela->DbgValidade->rowCount(), 4);
  janela->CbEmpresaValidade->setFocus();
  Enter();
  ASSERT_EQ(Focado(), "EdCodigoValidade");
  Digitar("10");
  Enter();
  ASSERT_EQ(Focado(), "EdLoteValidade");
  Enter();
  EXPECT_EQ(TextosColuna(janela->DbgValidade, 1), QStringList({"100", "10A"}));
  Fotografar("movimento-validade.png");
  // A title click sorts by its column and keeps the search.
  janela->DbgValidadeTitleClick(3);
  EXPECT_EQ(TextosColuna(janela->DbgValidade, 1), QStringList({"10A", "100"}));
  // A wildcard typed is a character, not a wildcard.
  janela->EdCodigoValidade->setText("1%");
  janela->ValidadeBuscaClick();
  EXPECT_EQ(janela->DbgValidade->rowCount(), 0);
  Tecla(Qt::Key_Escape);
  EXPECT_FALSE(janela->PnValidade->isVisible());

  // The line's lot: a row added with its date is saved under the line.
  ASSERT_TRUE(janela->AbrirValidade()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(janela->DbgValidade->rowCount(), 0);
  ASSERT_TRUE(janela->ValidadeIncluirClick());
  janela->DbgValidade->setCurrentCell(0, 3);
  Digitar("31/03/2027");
  Enter();
  ASSERT_EQ(janela->DbgValidade->currentColumn(), 4);
  Enter();  // on the balance: saved
  EXPECT_EQ(ValorRede("select concat(empresa,'|',codigo,'|',lote,'|',validade) from validade where lote='L7'"),
            "LOJA|A|L7|2027-03-31")
      << Roteiro.Textos().toStdString();

  // A line saved with a lot that has no date yet opens the panel on that lot.
  janela->ValidadeSairClick();
  ASSERT_TRUE(janela->IncluirItemClick());
  janela->EdCodigo->setText("A");
  janela->EdDescricao->setText("PRODUTO A");
  janela->EdUnidade->setText("UN");
  janela->EdQtde->setText("2");
  janela->EdPreco->setText("10");
  janela->EdLote->setText("L8");
  ASSERT_TRUE(janela->GravarItemClick()) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(janela->PnValidade->isVisible());
  ASSERT_TRUE(janela->ValidadeIncluirClick());
  EXPECT_EQ(janela->DbgValidade->item(0, 2)->text(), "L8");

  // Nothing in the history view.
  janela->ValidadeSairClick();
  janela->HistoricoClick();
  Roteiro.Limpar();
  EXPECT_FALSE(janela->AbrirValidade());
  EXPECT_TRUE(Roteiro.Mostrou("ANA Não é possível lançar validade no Histórico !!!  Verifique Por Favor."));
}

TEST_F(RepassesMovimento, NotaEletronicaNumeroEVerificacoes) {
  Rede("insert into cliente (fantasia,numero) values ('JOAO','10')");
  Rede("insert into fornec (fantasia,numero) values ('FORNECEDOR','S/N'),('ZERADO','0')");
  const QString venda = Documento("Venda", {{"A", 1}});
  Rede("update venda set nf='123A' where numero='" + venda + "'");
  Abrir("Venda");
  // Without ledger rows the user is asked; the event is logged.
  Roteiro.Responder("SIM");
  ASSERT_TRUE(janela->BtNfeClick()) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, não existe pagamentos associados deseja gerar mesmo assim ?"));
  ASSERT_EQ(Chamadas.last(), "TNotaFiscalEletronica.MostrarNotaFiscal");
  EXPECT_EQ(Argumentos.mid(0, 3), (QStringList{"00000123A", "LOJA", venda}));
  EXPECT_EQ(Argumentos.value(11), "ESTOQUE");
  // "NAO" ends it; the option refuses it outright.
  Chamadas.clear();
  Roteiro.Responder("NAO");
  EXPECT_FALSE(janela->BtNfeClick());
  Proceda->ListaConfigRede = {"notafiscalobrigatoriopagamento"};
  EXPECT_FALSE(janela->BtNfeClick());
  EXPECT_TRUE(Roteiro.Mostrou("ANA foi definido na configuração que não é permitido emitir Nfe sem financeiro. "
                              "Verifique !!!"));
  EXPECT_TRUE(Chamadas.isEmpty());
  Proceda->ListaConfigRede = listaAntes;

  // No invoice number but an NF-e row: the number comes back as six digits.
  Rede("update venda set nf='' where numero='" + venda + "'");
  Rede("insert into danfe (empresa,numero,notafiscal) values ('LOJA','" + venda + "','000000045')");
  Abrir("Venda");
  Roteiro.Responder("SIM");
  ASSERT_TRUE(janela->BtNfeClick()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Argumentos.value(0), "00000045");
  EXPECT_EQ(ValorRede("select nf from venda where numero='" + venda + "'"), "000045");

  // A purchase: the supplier's "S/N" passes, "0" does not.
  Documento("Compra", {{"A", 1}}, "FORNECEDOR");
  Abrir("Compra");
  Chamadas.clear();
  ASSERT_TRUE(janela->BtNfeClick()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Chamadas, QStringList{"TNotaFiscalEletronica.MostrarNotaFiscal"});
  Rede("update venda set cliente='ZERADO' where numero like 'CP%'");
  Abrir("Compra");
  EXPECT_FALSE(janela->BtNfeClick());
  EXPECT_TRUE(Roteiro.Mostrou("ANA O número do endereço do fornecedor não pode ficar zerado."));
  // An invoice number without digits is refused before the form.
  Rede("update venda set cliente='FORNECEDOR',nf='ABC' where numero like 'CP%'");
  Abrir("Compra");
  Chamadas.clear();
  EXPECT_FALSE(janela->BtNfeClick());
  EXPECT_TRUE(Roteiro.Mostrou("ANA o número [ABC] não é um número de Nota Fiscal válido."));
  EXPECT_TRUE(Chamadas.isEmpty());
  // The service invoice of a purchase takes no customer check.
  ASSERT_TRUE(janela->BtNfeSeClick());
  EXPECT_EQ(Chamadas.last(), "TNFServicoEletronica.MostrarNotaFiscal");
  EXPECT_EQ(Argumentos.value(0), "");
}

TEST_F(RepassesMovimento, ExpedicaoUmaVezSo) {
  const QString venda = Documento("Venda", {{"A", 2}, {"B", 1}});
  Abrir("Venda");
  // A statement failing inside leaves nothing written and says so.
  Rede("alter table vendadet change codigofornecedor codigofornecedor_x varchar(22)");
  Roteiro.Responder("SIM");
  EXPECT_FALSE(janela->BtExpedicaoClick());
  EXPECT_TRUE(Roteiro.Mostrou("ANA, não foi possível enviar o evento para a expedição: ")) << Roteiro.Textos().toStdString();
  EXPECT_FALSE(Roteiro.Mostrou("com sucesso"));
  EXPECT_EQ(ValorRede("select count(*) from venda where tipo='E' or placa like 'EX%'"), "0");
  Rede("alter table vendadet change codigofornecedor_x codigofornecedor varchar(22)");
  Roteiro.Limpar();
  Roteiro.Responder("SIM");
  ASSERT_TRUE(janela->BtExpedicaoClick()) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(Roteiro.Mostrou("ANA o evento foi enviada para expedição com sucesso !!!"));
  const QString ex = ValorRede("select numero from venda where tipo='E'");
  EXPECT_TRUE(ex.startsWith("EX-")) << ex.toStdString();
  EXPECT_EQ(ValorRede("select concat(placa,'|',cliente) from venda where tipo='E'"), venda + "|JOAO");
  EXPECT_EQ(ValorRede("select placa from venda where numero='" + venda + "'"), ex);
  EXPECT_EQ(ValorRede("select count(*) from vendadet where numero='" + ex + "' and tipo='E'"), "2");
  // Twice is refused, also from a screen that did not see the first.
  Roteiro.Limpar();
  EXPECT_FALSE(janela->BtExpedicaoClick());
  EXPECT_TRUE(Roteiro.Mostrou("ANA este evento já foi enviado para a expedição !!!"));
  janela->Arq->Venda.Placa.clear();
  Roteiro.Responder("SIM");
  EXPECT_FALSE(janela->BtExpedicaoClick());
  EXPECT_EQ(ValorRede("select count(*) from venda where tipo='E'"), "1");
  EXPECT_EQ(ValorRede("select count(*) from vendadet where tipo='E'"), "2");
}

TEST_F(RepassesMovimento, FerramentasDoItem) {
  const QString venda = Documento("Venda", {{"A", 3}});
  Abrir("Venda");
  // The kit picker, the glass cutting and the XML capture with the document's identity.
  const struct {
    std::function<void()> clique;
    QString entrada;
    QStringList argumentos;
  } casos[] = {
      {[this] { janela->BtKitClick(); }, "TKitTmpForm.MontarKit", {"LOJA", venda, "1", "01"}},
      {[this] { janela->BtVidroClick(); }, "TVidracaria.Executar", {"ANA", "M", "1", "01", venda, "LOJA"}},
      {[this] { janela->BtCapturaXmlCompraClick(); }, "TNotaEntradaXml.NotaEletronicaCompra", {}},
      {[this] { janela->BtMenuClienteClick(); }, "TVidaCliente.VidaMostrar",
       {"JOAO", "LOJA", VendaContaCliente, "", "", "NAO", ""}},
      {[this] { janela->BtClientePotencialClick(); }, "TClientePotencial.EditarCliente", {"", "JOAO"}},
      {[this] { janela->BtFornecedorClick(); }, "TCadastroFornecedor.EditarFornecedor", {}},
  };
  for (const auto& c : casos) {
    Chamadas.clear();
    c.clique();
    EXPECT_EQ(Chamadas, QStringList{c.entrada});
    EXPECT_EQ(Argumentos, c.argumentos) << c.entrada.toStdString();
  }
  // The size/colour entry only for a line with grid rows.
  EXPECT_FALSE(janela->BtGradeClick());
  EXPECT_TRUE(Roteiro.Mostrou("ANA não existe movimentação de grade relacionado a esse registro !!!"));
  Rede("delete from vendadet");
  janela->MontaDetalhe();
  EXPECT_FALSE(janela->BtGradeClick());
  EXPECT_TRUE(Roteiro.Mostrou("ANA arquivo vazio !!!"));
}

TEST_F(RepassesMovimento, ServicoEscolhidoTomaOIssPadrao) {
  Documento("Venda", {{"A", 1}});
  ProdutoCom("S1", "tipoproduto='Serviço',iss=0,saldo=0");
  IssPadrao = QStringLiteral("5");
  Abrir("Venda");
  ASSERT_TRUE(janela->IncluirItemClick());
  Escolhido = QStringLiteral("S1");
  ASSERT_TRUE(janela->VerProdutosClick()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(janela->Arq->Item.Codigo, "S1");
  EXPECT_DOUBLE_EQ(janela->Arq->Item.Iss, 5);
}

TEST_F(RepassesMovimento, DialogoPisCofins) {
  Rede("update tribpiscofins set aliquotapis=1.65 where codigo='01'");
  Rede("update tribpiscofins set valorcofins=0.10 where codigo='02'");
  Rede("update tribpiscofins set isento='S' where codigo='07'");
  Rede("insert into vendadet (numero,empresa,codigo,qtde,total,tipo) values ('VN-1','LOJA','A',37,200,'1')");
  const qint64 recno = NumeroRede("select recno from vendadet where numero='VN-1'");
  TFormDetalheItem dialogo;
  ASSERT_TRUE(dialogo.Carregar(recno, "1", "PRODUTO A"));
  EXPECT_EQ(dialogo.LbSelecao->text(), " PRODUTO A");
  EXPECT_FALSE(dialogo.Editando());
  dialogo.resize(760, 480);
  dialogo.show();
  dialogo.activateWindow();
  QApplication::setActiveWindow(&dialogo);
  const auto tecla = [&dialogo](int k, const QString& texto = {}) {
    QWidget* alvo = dialogo.focusWidget();
    ASSERT_NE(alvo, nullptr);
    QKeyEvent press(QEvent::KeyPress, k, {}, texto);
    QApplication::sendEvent(alvo, &press);
  };
  // The PIS code typed: 1.65 % on 200.00.
  dialogo.DBEditpiscst->setFocus();
  for (const QChar c : QStringLiteral("01")) tecla(0, QString(c));
  tecla(Qt::Key_Return, "\r");
  const TFormDetalheItem::Campos& pis = dialogo.Grupos[0];
  EXPECT_EQ(pis.Tipo->currentText(), "Percentual");
  EXPECT_EQ(pis.Base->text(), "200,00");
  EXPECT_EQ(pis.Aliquota->text(), "1,650");
  EXPECT_EQ(pis.Valor->text(), "3,30");
  EXPECT_FALSE(pis.Tipo->isEnabled());
  EXPECT_FALSE(pis.PorUnidade->isEnabled());
  // Enter on the last PIS ST field goes to the COFINS code.
  dialogo.Grupos[2].Valor->setEnabled(true);
  dialogo.Grupos[2].Valor->setFocus();
  tecla(Qt::Key_Return, "\r");
  EXPECT_EQ(dialogo.Paginas->currentIndex(), 1);
  ASSERT_EQ(dialogo.focusWidget(), dialogo.DBEditcofcst);
  // COFINS 0.10 a unit on 37 units.
  for (const QChar c : QStringLiteral("02")) tecla(0, QString(c));
  tecla(Qt::Key_Return, "\r");
  const TFormDetalheItem::Campos& cofins = dialogo.Grupos[1];
  EXPECT_EQ(cofins.Tipo->currentText(), "Em Valor");
  EXPECT_EQ(cofins.Valor->text(), "3,70");
  EXPECT_EQ(cofins.Base->text(), "0,00");
  if (const QByteArray pasta = qgetenv("VARNEL_CAPTURA"); !pasta.isEmpty()) {
    dialogo.Paginas->setCurrentIndex(0);
    EXPECT_TRUE(dialogo.grab().save(QString::fromLocal8Bit(pasta) + "/tributo-piscofins.png"));
    dialogo.Paginas->setCurrentIndex(1);
  }
  ASSERT_TRUE(dialogo.BtSalvarClick()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(ValorRede("select concat(piscst,'|',tipodecalculopis,'|',pisvpis*1e0,'|',cofcst,'|',tipodecalculocofins,'|',"
                      "cofvcofins*1e0) from vendadet where recno=" +
                      QString::number(recno)),
            "01|Percentual|3.3|02|Em Valor|3.7");
  // An exempt PIS code blanks base and value.
  dialogo.DBEditpiscst->setText("07");
  dialogo.VendaDetpiscstValidate(TFormDetalheItem::Tributo::Pis);
  EXPECT_EQ(pis.Tipo->currentText(), "Isento");
  EXPECT_EQ(pis.Base->text(), "");
  EXPECT_EQ(pis.Valor->text(), "");
  // A code missing from the table: told when typed, refused by the save.
  dialogo.DBEditcofcst->setText("77");
  dialogo.VendaDetpiscstValidate(TFormDetalheItem::Tributo::Cofins);
  EXPECT_TRUE(Roteiro.Mostrou("ANA código [77] não encontrado verifique !!!"));
  EXPECT_FALSE(dialogo.BtSalvarClick());
  EXPECT_TRUE(Roteiro.Mostrou("ANA, código tributário cofins [ 77 ] não encontrado na tabela, operação abortada!"));
  EXPECT_EQ(dialogo.Paginas->currentIndex(), 1);
  EXPECT_EQ(ValorRede("select cofcst from vendadet where recno=" + QString::number(recno)), "02");
  // Closing with changes asks; "NAO" lets them go.
  Roteiro.Responder("NAO");
  dialogo.close();
  EXPECT_TRUE(Roteiro.Mostrou("ANA houve modificações que não foram salvas deseja salvar?"));
  EXPECT_EQ(ValorRede("select piscst from vendadet where recno=" + QString::number(recno)), "01");

  // A budget line is read from its own table; a stored type opens editing.
  Rede("insert into osdet (numero,empresa,codigo,qtde,total,tipo,piscst,cofcst,tipodecalculopis,pisvbc) values "
       "('OR-1','LOJA','A',1,80,'3','01','02','Percentual',0)");
  const qint64 orcado = NumeroRede("select recno from osdet where numero='OR-1'");
  TFormDetalheItem orcamento;
  ASSERT_TRUE(orcamento.Carregar(orcado, "3", "ORÇADO"));
  EXPECT_EQ(orcamento.Grupos[0].Base->text(), "80,00");
  EXPECT_TRUE(orcamento.Editando());
  EXPECT_FALSE(orcamento.Carregar(orcado, "1", "ORÇADO") && orcamento.Linha().Total == 80);
}

TEST_F(RepassesMovimento, CoresDasGrades) {
  Documento("Venda", {{"A", 1}, {"B", 1}});
  Rede("update vendadet set tipo='R',converte='*' where codigo='A'");
  const QString n = arq->Venda.Numero;
  const QDate hoje = QDate::currentDate();
  const auto data = [](const QDate& d) { return d.toString("yyyy-MM-dd"); };
  Rede("insert into recpag (empresa,documento,cliente,valorprevisto,tipo,datavencimento,datapagamento) values "
       "('LOJA','" + n + "-F01','JOAO',10,'2','" + data(hoje.addDays(-1)) + "',null),"
       "('LOJA','" + n + "-F02','JOAO',5,'8','" + data(hoje.addDays(-1)) + "',null)");
  Abrir("Venda");
  janela->DbgVenda->setFocus();
  // The removed line marked for conversion: aqua, in a column the user types.
  const int a = TextosColuna(janela->DbgVendaDetalhe, std::max(0, janela->ColunaDoItem("codigo"))).indexOf("A");
  ASSERT_GE(a, 0);
  int coluna = 0;
  while (coluna < janela->DbgVendaDetalhe->columnCount() &&
         janela->DbgVendaDetalhe->item(a, coluna)->data(Qt::UserRole + 2).toBool())
    ++coluna;
  ASSERT_LT(coluna, janela->DbgVendaDetalhe->columnCount());
  EXPECT_EQ(Fundo(janela->DbgVendaDetalhe, a, coluna), QColor(Qt::cyan));
  // The ledger rows with their due dates; a lost receivable white on black.
  ASSERT_EQ(janela->DbgRecPag->rowCount(), 2);
  const int perdido = TextosColuna(janela->DbgRecPag, 0).indexOf(n + "-F02");
  ASSERT_GE(perdido, 0);
  EXPECT_EQ(janela->DbgRecPag->item(perdido, 1)->text(), hoje.addDays(-1).toString("dd/MM/yyyy"));
  EXPECT_EQ(Fundo(janela->DbgRecPag, perdido, 0), QColor(Qt::black));
  EXPECT_EQ(Fundo(janela->DbgRecPag, 1 - perdido, 0), QColor(Qt::white));
  // A title click sorts the rows by its column.
  janela->DbgRecPagTitleClick(2);
  EXPECT_EQ(janela->ColunaOrdemFinanceiro, 2);
  EXPECT_EQ(TextosColuna(janela->DbgRecPag, 0), QStringList({n + "-F02", n + "-F01"}));
  janela->DbgRecPagTitleClick(0);
  EXPECT_EQ(TextosColuna(janela->DbgRecPag, 0), QStringList({n + "-F01", n + "-F02"}));
  const int perdidoAgora = 1;
  janela->DbgRecPag->setCurrentCell(perdidoAgora, 0);
  // "Editar o Financeiro" opens the selected title alone; "Alterar" stays the header's.
  Chamadas.clear();
  janela->BtEditarFinanceiro->click();
  EXPECT_EQ(Chamadas, QStringList{"TCprContas.EditarDocumento"});
  EXPECT_EQ(Argumentos.value(0), ValorRede("select recno from recpag where documento='" + n + "-F02'"));
  EXPECT_EQ(janela->BtEditar->toolTip(), "Alterar");
}

TEST_F(RepassesMovimento, CadastroDeProdutosPeloBotao) {
  Documento("Venda", {{"A", 1}});
  Abrir("Venda");
  // From the item grid: modal, on the line's product and its price page.
  janela->DbgVendaDetalhe->setFocus();
  ASSERT_EQ(janela->FocoItens, "1");
  janela->BtMenuEstoqueClick();
  ASSERT_NE(EstoqueCadastro, nullptr);
  EXPECT_EQ(EstoqueCadastro->windowModality(), Qt::ApplicationModal);
  EXPECT_EQ(EstoqueCadastro->AbaAberta(), "Calcular preço / promoção");
  EXPECT_EQ(EstoqueCadastro->CodigoFiltro->text(), "A");
  // Already open: nothing more.
  janela->BtMenuEstoqueClick();
  delete EstoqueCadastro;
  // From the document list: filtered, not blocking.
  janela->activateWindow();
  QApplication::setActiveWindow(janela);
  janela->DbgVenda->setFocus();
  EXPECT_EQ(janela->FocoItens, "0");
  janela->BtMenuEstoqueClick();
  ASSERT_NE(EstoqueCadastro, nullptr);
  EXPECT_EQ(EstoqueCadastro->windowModality(), Qt::NonModal);
  EXPECT_EQ(EstoqueCadastro->CodigoFiltro->text(), "A");
}

}  // namespace
