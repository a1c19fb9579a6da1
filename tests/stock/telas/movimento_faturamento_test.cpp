// A movement document turned into money and undone: the payment hand-off
// by Alt+P, the freight payable, consignment billing, boletos, prices by
// formula, the total discount spread over the lines and the cancellation
// that keeps the movement under a new number. The screen of the payment
// hand-off is docs/movimento-pagamento.png (saved when VARNEL_CAPTURA
// names a folder).
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>

#include "schema/carga_configuracao.h"
#include "shared/dados/configuracao.h"
#include "shared/janelas_botoes.h"
#include "stock/telas/grade_documentos.h"
#include "stock/telas/teclado_movimento_teste.h"

namespace {

class FaturamentoMovimento : public MovimentoPeloTeclado {
protected:
  void SetUp() override {
    MovimentoPeloTeclado::SetUp();
    Vizinhos().ChamarModulo = [this](const QString& entrada, const QStringList& argumentos) {
      Chamadas << entrada;
      Argumentos = argumentos;
      if (entrada == QLatin1String("TPagamentoVenda.PagamentoMostrar")) DialogoDePagamento();
      return true;
    };
    Direitos({"vendaver", "compraver", "movimentooutrosver", "movimentovendedorloginver", "VendaIncluir",
              "vendaalterar", "VendaValor", "VendaMudaAntigo", "VendaExcluir", "VendaCancelar", "MovimentoExcluirItem",
              "CompraIncluir", "compraalterar"});
  }
  // A saved sale of `cliente` with lines (code, quantity, price) and an invoice number.
  qint64 Venda(const QList<std::tuple<QString, double, double>>& linhas, const QString& nf = QString(),
               const QString& cliente = QStringLiteral("JOAO")) {
    form.Legenda = QStringLiteral("Venda");
    for (const auto& linha : linhas)
      if (Linha("select count(*) from estoque where codigo='" + std::get<0>(linha) + "'") == "0")
        ProdutoCom(std::get<0>(linha), "saldo=100");
    NovoDocumento(cliente);
    for (const auto& [codigo, qtde, preco] : linhas) EXPECT_TRUE(NovaLinha(codigo, qtde, QStringLiteral("UN"), preco));
    if (!nf.isEmpty()) Rede("update venda set nf='" + nf + "' where recno=" + QString::number(arq->Venda.Recno));
    arq->RelerCabecalho();
    return arq->Venda.Recno;
  }
  QString Linha(const QString& sql) { return ValorRede(sql); }
  void Titulo(const QString& documento, double valor, const QString& cliente = QStringLiteral("JOAO")) {
    Rede("insert into recpag (empresa,documento,cliente,valorprevisto,tipo,datavencimento,nf) values ('LOJA','" +
         documento + "','" + cliente + "'," + QString::number(valor) + ",'2','2026-01-10','123')");
  }
  // The payment dialog as it goes: a modal window that takes the keys and
  // closes, leaving no window active where no window manager runs.
  static void DialogoDePagamento() {
    QDialog dialogo;
    QTimer::singleShot(0, &dialogo, [&dialogo] {
      dialogo.activateWindow();
      QApplication::setActiveWindow(&dialogo);
      dialogo.accept();
    });
    dialogo.exec();
  }
  QStringList Chamadas, Argumentos;
};

TEST_F(FaturamentoMovimento, FretePagarComESemPagamento) {
  Venda({{"A", 1, 100}});
  for (const bool pago : {true, false}) {
    TFretePagar f;
    f.Fornecedor = QStringLiteral("TRANSP O'BRIEN");
    f.Conta = QStringLiteral("CAIXA");
    f.Historico = QStringLiteral("Pagamento Frete Doc.: ") + arq->Venda.Numero;
    f.Vencimento = QDate(2026, 1, 5);
    if (pago) f.Pagamento = QDate(2026, 1, 6);
    f.Conciliado = true;
    f.Valor = 80;
    ASSERT_TRUE(arq->LancarFrete(f)) << Roteiro.Textos().toStdString();
  }
  const QString doc = arq->Venda.Numero + "-FR";
  EXPECT_EQ(Linha("select count(*) from recpag where documento='" + doc + "' and cliente='TRANSP O''BRIEN'"), "2");
  EXPECT_EQ(Linha("select concat(tipo,'|',valorreal*1e0,'|',conciliado) from recpag where documento='" + doc +
                  "' and datapagamento is not null"),
            "3|80|SIM");
  EXPECT_EQ(Linha("select concat(tipo,'|',coalesce(valorreal*1e0,'-'),'|',conciliado) from recpag where documento='" + doc +
                  "' and datapagamento is null"),
            "1|-|NÃO");
}

TEST_F(FaturamentoMovimento, FaturaConsignacaoInteiraParcialERecusaExcesso) {
  ProdutoCom("A", "saldo=100");
  ProdutoCom("B", "saldo=100");
  Rede("insert into venda (empresa,numero,tipo,cliente,total) values ('LOJA','VC-00000001/26','A','JOAO',150)");
  Rede("insert into vendadet (empresa,numero,codigo,descricao,qtde,precovenda,total,tipo) values "
       "('LOJA','VC-00000001/26','A','PRODUTO A',10,10,100,'A'),('LOJA','VC-00000001/26','B','PRODUTO B',10,5,50,'A')");
  const auto recno = [this](const QString& c) {
    return Linha("select recno from vendadet where numero='VC-00000001/26' and codigo='" + c + "'").toLongLong();
  };
  const qint64 a = recno("A"), b = recno("B");
  Venda({});
  // More than consigned: refused, nothing written.
  EXPECT_FALSE(arq->FaturarConsignacao("LOJA", "VC-00000001/26", {{a, 11}}));
  EXPECT_TRUE(Roteiro.Mostrou("maior que a quantidade consignada")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Linha("select count(*) from vendadet where numero='" + arq->Venda.Numero + "'"), "0");
  ASSERT_TRUE(arq->FaturarConsignacao("LOJA", "VC-00000001/26", {{a, 10}, {b, 4}})) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Linha("select count(*) from vendadet where recno=" + QString::number(a)), "0");
  EXPECT_EQ(Linha("select qtde*1e0 from vendadet where recno=" + QString::number(b)), "6");
  EXPECT_EQ(Linha("select total*1e0 from venda where numero='VC-00000001/26'"), "50");
  EXPECT_EQ(Linha("select group_concat(concat(codigo,':',qtde*1e0,':',total*1e0,':',tipo) order by codigo) from vendadet where "
                  "numero='" + arq->Venda.Numero + "'"),
            "A:10:100:1,B:4:20:1");
  EXPECT_DOUBLE_EQ(NumeroRede("select total from venda where recno=" + QString::number(arq->Venda.Recno)), 120);
}

TEST_F(FaturamentoMovimento, BoletosDosTitulosMarcadosComSacado) {
  modulo->CriaTmpMarca();
  modulo->CriaTmpBoleto();
  Rede("insert into cliente (fantasia,nome,cpf,endereco,numero,bairro,cidade,uf,cep,logradouro) values "
       "('JOAO','JOAO DA SILVA','123.456.789-09','DAS FLORES','10','CENTRO','CURITIBA','PR','80000-000','RUA')");
  Venda({{"A", 1, 100}});
  Titulo(arq->Venda.Numero + "-F01", 50);
  Titulo(arq->Venda.Numero + "-F02", 50);
  arq->Debitos(QStringLiteral("Documento"));
  ASSERT_EQ(arq->RecPag.size(), 2);
  EXPECT_EQ(arq->PrepararBoletos(), 2);
  const auto boletos = [this] {
    TConsulta q(&Proceda->Tmp);
    q.SetSQL(QStringLiteral("select documento,complemento from boleto order by documento"));
    q.Open();
    QStringList r;
    for (; !q.Eof(); q.Next()) r << q.Fields(0).AsString() + QLatin1Char('|') + q.Fields(1).AsString();
    return r;
  };
  QStringList r = boletos();
  ASSERT_EQ(r.size(), 2);
  EXPECT_EQ(r[0], arq->Venda.Numero + "-F01|JOAO DA SILVA   CPF:123.456.789-09\r\nRUA DAS FLORES 10 CENTRO\r\nCURITIBA - PR - "
                                      "Cep:80000-000");
  // With a mark only the marked instalment.
  Proceda->Tmp.Executar(QStringLiteral("insert into marca (marca) values ('") +
                              QString::number(arq->RecPag[1].Recno) + QStringLiteral("')"));
  EXPECT_EQ(arq->PrepararBoletos(), 1);
  r = boletos();
  ASSERT_EQ(r.size(), 1);
  EXPECT_TRUE(r[0].startsWith(arq->RecPag[1].Documento));
}

TEST_F(FaturamentoMovimento, PrecosPorFormulaNoCadastro) {
  ProdutoCom("A", "precocusto=10,margemlucro=50,precovenda=12,precovendaantigo=0");
  ProdutoCom("B", "precocusto=0,precovenda=7");
  Venda({{"A", 1, 12}, {"B", 1, 7}});
  ASSERT_TRUE(arq->CalcularPrecos({QStringLiteral("V=C*(1+M/100);R=C*1.3"), {}, {}}));
  EXPECT_EQ(Linha("select concat(precovenda*1e0,'|',precorevenda*1e0,'|',precovendaantigo*1e0) from estoque where codigo='A'"),
            "15|13|12");
  // A result of 0 writes no price.
  EXPECT_EQ(Linha("select precovenda*1e0 from estoque where codigo='B'"), "7");
}

TEST_F(FaturamentoMovimento, RateioDoDescontoTotal) {
  ProdutoCom("A", "saldo=10");
  ProdutoCom("B", "saldo=10");
  Venda({{"A", 1, 100}, {"B", 1, 100}});
  Rede("update venda set descontototal=20,total=180 where recno=" + QString::number(arq->Venda.Recno));
  arq->RelerCabecalho();
  ASSERT_TRUE(arq->RatearDescontoTotal()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Linha("select group_concat(concat(vldesconto*1e0,':',desconto*1e0,':',total*1e0)) from vendadet where numero='" +
                  arq->Venda.Numero + "'"),
            "10:10:90,10:10:90");
  EXPECT_EQ(Linha("select concat(coalesce(descontototal*1e0,'-'),'|',total*1e0) from venda where recno=" +
                  QString::number(arq->Venda.Recno)),
            "-|180");
  // Only services: nothing to spread over, refused.
  ProdutoCom("S", "tipoproduto='Serviço'");
  Venda({{"S", 1, 50}});
  Rede("update venda set descontototal=5 where recno=" + QString::number(arq->Venda.Recno));
  arq->RelerCabecalho();
  EXPECT_FALSE(arq->RatearDescontoTotal());
  EXPECT_TRUE(Roteiro.Mostrou("não existem produtos para ratiar")) << Roteiro.Textos().toStdString();
}

TEST_F(FaturamentoMovimento, CancelaMantendoERemovendo) {
  ProdutoCom("A", "saldo=10");
  Venda({{"A", 2, 50}}, "123");
  const QString n = arq->Venda.Numero;
  const qint64 r = arq->Venda.Recno;
  Titulo(n + "-F01", 50);
  Titulo(n + "-F02", 50);
  arq->Debitos(QStringLiteral("Documento"));
  ASSERT_TRUE(arq->CancelarDocumento(true)) << Roteiro.Textos().toStdString();
  const QString cv = Linha("select numero from venda where recno=" + QString::number(r));
  EXPECT_TRUE(cv.startsWith("CV-"));
  EXPECT_EQ(Linha("select concat(tipo,'|',placa) from venda where recno=" + QString::number(r)), "C|" + n);
  const QString m = Linha("select numero from venda where numero like 'VN-%' and numero<>'" + n + "'");
  ASSERT_TRUE(m.startsWith("VN-"));
  EXPECT_EQ(Linha("select coalesce(nf,'') from venda where numero='" + m + "'"), "");
  EXPECT_EQ(Linha("select concat(count(*),':',min(tipo)) from vendadet where numero='" + cv + "'"), "1:C");
  EXPECT_EQ(Linha("select concat(count(*),':',min(qtde)*1e0) from vendadet where numero='" + m + "'"), "1:2");
  EXPECT_EQ(Linha("select group_concat(concat(documento,':',nf) order by documento) from recpag"),
            m + "-F01:," + m + "-F02:");
  // The balance stays: the movement carries on.
  EXPECT_DOUBLE_EQ(Saldo("A"), 8);
  // A second terminal that still shows the old number changes nothing.
  EXPECT_FALSE(arq->CancelarDocumento(true));
  EXPECT_EQ(Linha("select count(*) from venda"), "2");

  // Removing the movement: stock back, ledger gone, the record under a "CV" number.
  arq->Posicionar(Linha("select recno from venda where numero='" + m + "'").toLongLong());
  arq->Debitos(QStringLiteral("Documento"));
  ASSERT_TRUE(arq->CancelarDocumento(false)) << Roteiro.Textos().toStdString();
  EXPECT_DOUBLE_EQ(Saldo("A"), 10);
  EXPECT_EQ(Linha("select count(*) from recpag"), "0");
  EXPECT_EQ(Linha("select count(*) from venda where tipo='C' and placa='" + m + "'"), "1");
  EXPECT_EQ(Linha("select count(*) from vendadet where numero='" + m + "'"), "0");
}

// Alt+P on a sale hands the payment split its arguments; a second Alt+P
// with instalments is refused; a purchase goes as payables.
TEST_F(FaturamentoMovimento, FormaDePagamentoPeloTeclado) {
  ProdutoCom("A", "saldo=10,precovenda=60");
  VendaCustoPrincipal = QStringLiteral("VENDAS");
  VendaFormaPagamento = QStringLiteral("DINHEIRO");
  CompraCustoPrincipal = QStringLiteral("COMPRAS");
  Venda({{"A", 1, 60}, {"A", 1, 40}});
  Rede("update vendadet set vldesconto=3 where numero='" + arq->Venda.Numero + "'");
  Rede("update vendadet set tipo='R',vldesconto=7 where numero='" + arq->Venda.Numero + "' and precovenda=40");
  Rede("update venda set total=100 where recno=" + QString::number(arq->Venda.Recno));
  const QString numero = arq->Venda.Numero;
  for (const QSize tamanho : {QSize(1366, 768), QSize(1024, 768)}) {
    SCOPED_TRACE(tamanho.width());
    Chamadas.clear();
    Rede("delete from recpag");
    delete janela;
    janela = new TEstoqueSaida;
    janela->resize(tamanho);
    janela->show();
    janela->EscolherTipo("Venda");
    janela->DbgVenda->setFocus();
    janela->DbgVenda->setCurrentCell(0, 0);
    ASSERT_EQ(janela->Arq->Venda.Numero, numero);
    Titulo(numero + "-FR", 10);  // a freight payable does not block
    Tecla(Qt::Key_P, Qt::AltModifier);
    ASSERT_EQ(Chamadas, QStringList{"TPagamentoVenda.PagamentoMostrar"}) << Roteiro.Textos().toStdString();
    // Back from the payment the keys are in the list, on the document paid,
    // at its party (the company column is not shown here).
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), janela->DbgVenda);
    EXPECT_EQ(janela->DbgVenda->currentColumn(), janela->ColunaDoCampo("cliente"));
    EXPECT_EQ(janela->DbgVenda->recno(janela->DbgVenda->currentRow()), janela->Arq->Venda.Recno);
    EXPECT_EQ(Argumentos.mid(0, 2), (QStringList{"LOJA", numero}));
    EXPECT_EQ(Argumentos[2], "VENDAS");
    EXPECT_EQ(Argumentos[5], "DINHEIRO");
    EXPECT_EQ(Argumentos[11], "3.00");
    EXPECT_EQ(Argumentos[13], "venda");
    EXPECT_EQ(Argumentos[14], "S");
    EXPECT_EQ(janela->Arq->Venda.Numero, numero);
    if (tamanho.width() == 1366) Fotografar(QStringLiteral("movimento-pagamento.png"));
    // The dialog wrote instalments: a second Alt+P is refused.
    Titulo(numero + "-F01", 90);
    Tecla(Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(Chamadas.size(), 1);
    EXPECT_TRUE(Roteiro.Mostrou("já existem pagamentos associados")) << Roteiro.Textos().toStdString();
  }
  // The history and a zero total are refused.
  Roteiro.Limpar();
  Rede("update venda set total=0 where numero='" + numero + "'");
  janela->EscolherTipo("Venda");
  janela->DbgVenda->setFocus();
  Tecla(Qt::Key_P, Qt::AltModifier);
  EXPECT_TRUE(Roteiro.Mostrou("o total a pagar está zerado")) << Roteiro.Textos().toStdString();
}

TEST_F(FaturamentoMovimento, CompraVaiParaContasAPagar) {
  CompraCustoPrincipal = QStringLiteral("COMPRAS");
  form.Legenda = QStringLiteral("Compra");
  NovoDocumento(QStringLiteral("FORNECEDOR"));
  Rede("update venda set total=50 where recno=" + QString::number(arq->Venda.Recno));
  janela = new TEstoqueSaida;
  janela->resize(1366, 768);
  janela->show();
  janela->EscolherTipo("Compra");
  ASSERT_GT(janela->DbgVenda->rowCount(), 0);
  janela->SelecionarDocumento(0);
  ASSERT_TRUE(janela->ComoPagarClick()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Argumentos[2], "COMPRAS");
  EXPECT_EQ(Argumentos[14], "N");
  EXPECT_TRUE(Argumentos[15].contains("contas a pagar"));
}

}  // namespace

namespace {

// A line that takes a saved sale past the customer's limit is refused as the
// whole sale would be: the line is not written.
TEST_F(FaturamentoMovimento, LinhaNovaPassaDoLimiteDeCredito) {
  QList<double> pedidos;
  Ganchos().VerificarLimiteCredito = [&pedidos](const QString&, const std::function<double()>& valor,
                                                const std::optional<CadastroCredito>&) {
    pedidos << valor();
    return pedidos.last() <= 100;
  };
  Venda({{"A", 1, 80}});
  EXPECT_FALSE(NovaLinha("A", 1, QStringLiteral("UN"), 40));
  EXPECT_EQ(pedidos.last(), 120);
  EXPECT_EQ(Linha("select count(*) from vendadet where numero='" + arq->Venda.Numero + "'"), "1");
  EXPECT_DOUBLE_EQ(NumeroRede("select total from venda where recno=" + QString::number(arq->Venda.Recno)), 80);
}

// The cancel command on the form: a coupon sale refused; an invoiced sale
// cancelled through the panel keeping its movement.
TEST_F(FaturamentoMovimento, CancelaPeloFormularioMantendoOMovimento) {
  Venda({{"A", 1, 100}}, "123");
  const QString n = arq->Venda.Numero;
  Titulo(n + "-F01", 50);
  Titulo(n + "-F02", 50);
  janela = new TEstoqueSaida;
  janela->resize(1366, 768);
  janela->show();
  janela->EscolherTipo("Venda");
  janela->DbgVenda->setFocus();
  ASSERT_EQ(janela->Arq->Venda.Numero, n);
  TBotaoImagem* cancelar = janela->Botao("BtCancelaVenda");
  ASSERT_TRUE(cancelar && cancelar->isEnabled() && !cancelar->isHidden());

  Rede("update venda set cupomfiscal='000045' where numero='" + n + "'");
  cancelar->click();
  EXPECT_TRUE(Roteiro.Mostrou("existe número de cupom Fiscal Associado")) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(janela->PnCancelarNota->isHidden());
  Rede("update venda set cupomfiscal=null where numero='" + n + "'");

  Liberacoes.clear();
  cancelar->click();
  ASSERT_FALSE(janela->PnCancelarNota->isHidden()) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(Liberacoes.value(0).startsWith("Cancelamento de Movimento|"));
  EXPECT_EQ(janela->LbTituloCancelarVenda->text(), " Cancelar a Nota Fiscal Número [123]");
  EXPECT_EQ(Focado(), "CkCancelaMantem");
  Fotografar(QStringLiteral("movimento-cancelar.png"));
  janela->SigaCancelamentoNota->click();
  EXPECT_TRUE(janela->PnCancelarNota->isHidden());
  EXPECT_FALSE(janela->CancelamentoLiberado());
  EXPECT_EQ(Linha("select concat(tipo,'|',placa) from venda where numero like 'CV-%'"), "C|" + n);
  const QString m = Linha("select numero from venda where tipo='1'");
  EXPECT_NE(m, n);
  EXPECT_EQ(Linha("select count(*) from recpag where documento like '" + m + "-F0%'"), "2");
  // The list shows the kept sale.
  EXPECT_EQ(janela->Arq->Venda.Numero, m);
}

// The freight panel typed as a person does: a bad payment date stops it,
// nothing written; then the payable is written and the panel leaves.
TEST_F(FaturamentoMovimento, PainelDoFretePeloTeclado) {
  modulo->CriaConta();
  Rede("insert into conta (clienteconta) values ('CAIXA')");
  Venda({{"A", 1, 100}});
  for (const QSize tamanho : {QSize(1366, 768), QSize(1024, 768)}) {
    SCOPED_TRACE(tamanho.width());
    Rede("delete from recpag");
    delete janela;
    janela = new TEstoqueSaida;
    janela->resize(tamanho);
    janela->show();
    janela->EscolherTipo("Venda");
    janela->MostrarPainelFrete({QStringLiteral("80,00"), QString(), QStringLiteral("05/01/2026"),
                                QStringLiteral("Pagamento Frete Doc.: ") + janela->Arq->Venda.Numero});
    ASSERT_EQ(Focado(), "FornecedorFrete");
    const QRect painel = janela->PnFrete->geometry();
    EXPECT_TRUE(janela->rect().contains(painel)) << painel.width() << "x" << painel.height();
    if (tamanho.width() == 1366) Fotografar(QStringLiteral("movimento-frete.png"));
    Digitar("TRANSPORTADORA");
    janela->ContaFrete->setCurrentText("CAIXA");
    janela->PagamentoFrete->setFocus();
    janela->PagamentoFrete->setCursorPosition(0);
    Digitar("31132026");
    janela->HistoricoFrete->setFocus();
    Enter();
    EXPECT_TRUE(Roteiro.Mostrou("a data do Pagamento")) << Roteiro.Textos().toStdString();
    EXPECT_EQ(Linha("select count(*) from recpag"), "0");
    janela->PagamentoFrete->setFocus();
    janela->PagamentoFrete->setCursorPosition(0);
    Digitar("06012026");
    janela->HistoricoFrete->setFocus();
    Enter();
    EXPECT_TRUE(janela->PnFrete->isHidden()) << Roteiro.Textos().toStdString();
    EXPECT_EQ(Linha("select concat(tipo,'|',cliente,'|',valorprevisto*1e0,'|',datapagamento) from recpag"),
              "3|TRANSPORTADORA|80|2026-01-06");
  }
  // No payment date: an open payable.
  Rede("delete from recpag");
  janela->MostrarPainelFrete({QStringLiteral("80,00"), QStringLiteral("TRANSPORTADORA"), QStringLiteral("05/01/2026"),
                              QStringLiteral("Frete")});
  janela->HistoricoFrete->setFocus();
  Enter();
  EXPECT_TRUE(janela->PnFrete->isHidden()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Linha("select concat(tipo,'|',cliente,'|',datavencimento,'|',conciliado) from recpag"),
            "1|TRANSPORTADORA|2026-01-05|NÃO");
}

// The freight panel's payment forms are those of the database the
// terminal's configuration names, its local database apart from the
// network one: on a workstation the shop's (its own database keeping
// none), on a register with a fiscal printer in the PAF edition its own
// (the network database keeping none); the one chosen goes on the payable.
TEST_F(FaturamentoMovimento, FormasDoFretePelaConfiguracao) {
  Venda({{"A", 1, 100}});
  modulo->CriaLocFormaPag();
  Rede("insert into formapag (descricao,administracao,tarifa,dias) values ('PIX DA LOJA',0,0,30)");
  BancoLocalAParte();
  struct TFiscal {
    ~TFiscal() { ImpressoraFiscal.clear(); }
  } fiscal;
  const struct {
    const char* configuracao;
    bool doCaixa;  // PAF with a fiscal printer
    const char* forma;
    const char* outra;  // the other database's, never listed
  } casos[] = {
      {"estação da loja", false, "PIX DA LOJA", "CREDIARIO DO CAIXA"},
      {"caixa com impressora fiscal", true, "CREDIARIO DO CAIXA", "PIX DA LOJA"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.configuracao);
    ConexaoFormaPagamento = &Proceda->VarnelRede;
    if (c.doCaixa) {
      // As the terminal's configuration sets it: the forms moved to the
      // register's own database.
      Proceda->VersaoEspecial.Text = QStringLiteral("PAF");
      ImpressoraFiscal = QStringLiteral("Bematech - MP4000 TH FI");
      ConexaoFormaPagamento = &Proceda->VarnelLocal;
      Rede("drop table formapag");
      QObject local;
      modulo->CriaLocFormaPag(&local);
      Proceda->VarnelLocal.Executar(QStringLiteral(
          "insert into formapag (descricao,administracao,tarifa,dias) values ('CREDIARIO DO CAIXA',0,0,30)"));
    }
    Rede("delete from recpag");
    delete janela;
    janela = new TEstoqueSaida;
    janela->resize(1366, 768);
    janela->show();
    janela->EscolherTipo("Venda");
    janela->MostrarPainelFrete({QStringLiteral("80,00"), QStringLiteral("TRANSPORTADORA"), QStringLiteral("05/01/2026"),
                                QStringLiteral("Frete")});
    const int indice = janela->FormaFrete->findText(QString::fromLatin1(c.forma));
    ASSERT_GE(indice, 0) << Roteiro.Textos().toStdString();
    EXPECT_EQ(janela->FormaFrete->findText(QString::fromLatin1(c.outra)), -1);
    janela->FormaFrete->setCurrentIndex(indice);
    janela->HistoricoFrete->setFocus();
    Enter();
    EXPECT_TRUE(janela->PnFrete->isHidden()) << Roteiro.Textos().toStdString();
    EXPECT_EQ(Linha("select concat(cliente,'|',formapagamento) from recpag"),
              QStringLiteral("TRANSPORTADORA|") + QString::fromLatin1(c.forma));
  }
}

// Alt+F on a sale: the consignment's lines listed, the quantity sold typed
// into the grid, "Siga" bills it.
TEST_F(FaturamentoMovimento, FaturamentoDaConsignacaoPeloTeclado) {
  ProdutoCom("A", "saldo=100");
  Rede("insert into venda (empresa,numero,tipo,cliente,total) values ('LOJA','VC-00000002/26','A','JOAO',100)");
  Rede("insert into vendadet (empresa,numero,codigo,descricao,qtde,precovenda,total,tipo) values "
       "('LOJA','VC-00000002/26','A','PRODUTO A',10,10,100,'A')");
  Venda({});
  janela = new TEstoqueSaida;
  janela->resize(1024, 768);
  janela->show();
  QApplication::setActiveWindow(janela);
  janela->activateWindow();
  janela->EscolherTipo("Venda");
  janela->DbgVenda->setFocus();
  Tecla(Qt::Key_F, Qt::AltModifier);
  ASSERT_FALSE(janela->PnFaturamento->isHidden());
  ASSERT_EQ(Focado(), "EdConsignacao");
  Digitar("vc-00000002/26");
  Enter();
  ASSERT_EQ(janela->DbgFaturamento->rowCount(), 1) << Roteiro.Textos().toStdString();
  ASSERT_EQ(Focado(), "DbgFaturamento");
  Tecla(Qt::Key_4, {}, QStringLiteral("4"));
  Enter();
  QApplication::processEvents();  // the grid's editor commits on its queued call
  EXPECT_EQ(janela->DbgFaturamento->item(0, 5)->text(), "4");
  Fotografar(QStringLiteral("movimento-faturamento.png"));
  janela->FaturamentoSiga->click();
  EXPECT_TRUE(janela->PnFaturamento->isHidden()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Linha("select qtde*1e0 from vendadet where numero='VC-00000002/26'"), "6");
  EXPECT_EQ(Linha("select concat(qtde*1e0,':',total*1e0) from vendadet where numero='" + arq->Venda.Numero + "'"),
            "4:40");
}

// The data module opens the freight panel after a purchase with freight is
// saved; the panel stays up for the user.
TEST_F(FaturamentoMovimento, FreteDaCompraGravadaAbreOPainel) {
  Rede("insert into fornec (fantasia) values ('FORN')");
  janela = new TEstoqueSaida;
  janela->resize(1366, 768);
  janela->show();
  janela->EscolherTipo("Compra");
  ASSERT_TRUE(janela->BtIncluirClick()) << Roteiro.Textos().toStdString();
  janela->EdCliente->setText("FORN");
  ASSERT_TRUE(janela->Arq->VendaFRETESetText("80,00"));
  Roteiro.Responder("SIM");
  ASSERT_TRUE(janela->GravarClick()) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(Roteiro.Mostrou("Deseja Lançar o valor do Frete")) << Roteiro.Textos().toStdString();
  EXPECT_FALSE(janela->PnFrete->isHidden());
  EXPECT_EQ(janela->Valor->text(), "80,00");
  EXPECT_EQ(janela->HistoricoFrete->text(), "Pagamento Frete Doc.: " + janela->Arq->Venda.Numero);
}

// The total discount spread from the footer's button, answered "SIM"; a
// "NAO" changes nothing.
TEST_F(FaturamentoMovimento, RateioPeloBotaoDoRodape) {
  Venda({{"A", 1, 100}, {"B", 1, 100}});
  Rede("update venda set descontototal=20,total=180 where recno=" + QString::number(arq->Venda.Recno));
  janela = new TEstoqueSaida;
  janela->resize(1024, 768);
  janela->show();
  janela->EscolherTipo("Venda");
  ASSERT_FALSE(janela->RatiarDesconto->isHidden());
  Roteiro.Responder("NAO");
  janela->RatiarDesconto->click();
  EXPECT_EQ(Linha("select descontototal*1e0 from venda where recno=" + QString::number(arq->Venda.Recno)), "20");
  Roteiro.Responder("SIM");
  janela->RatiarDesconto->click();
  EXPECT_EQ(Linha("select concat(coalesce(descontototal,'-'),'|',total*1e0) from venda where recno=" +
                  QString::number(arq->Venda.Recno)),
            "-|180");
  EXPECT_EQ(Linha("select group_concat(total*1e0) from vendadet where numero='" + arq->Venda.Numero + "'"), "90,90");
  EXPECT_FALSE(janela->RateandoDesconto());
}

// Deleting a line of a paid sale without the right to change paid sales is
// refused; a document with an NF-e is cancelled, not deleted.
TEST_F(FaturamentoMovimento, ExclusaoRecusadaPorPagamentoOuNfe) {
  Venda({{"A", 1, 100}}, "77");
  Titulo(arq->Venda.Numero + "-F01", 100);
  janela = new TEstoqueSaida;
  janela->resize(1366, 768);
  janela->show();
  QApplication::setActiveWindow(janela);
  janela->activateWindow();
  janela->EscolherTipo("Venda");
  janela->DbgVendaDetalhe->setFocus();
  janela->DbgVendaDetalhe->setCurrentCell(0, 0);
  janela->IncluirItemClick();
  janela->CancelarClick();
  janela->DbgVendaDetalhe->setFocus();
  Tecla(Qt::Key_E, Qt::AltModifier);
  EXPECT_TRUE(Roteiro.Mostrou("excluir itens pois já existem pagamentos")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Linha("select count(*) from vendadet"), "1");
  Rede("insert into danfe (empresa,numero,notafiscal) values ('LOJA','" + arq->Venda.Numero + "','00077')");
  janela->DbgVenda->setFocus();
  Roteiro.Limpar();
  Tecla(Qt::Key_E, Qt::AltModifier);
  EXPECT_TRUE(Roteiro.Mostrou("existe Nota Fiscal Eletrônica associada")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Linha("select count(*) from venda"), "1");
}

// Leaving the total discount of a sale being changed saves it and offers the
// payment when the sale has no ledger rows.
TEST_F(FaturamentoMovimento, DescontoTotalSalvaEOfereceOPagamento) {
  Venda({{"A", 1, 100}});
  janela = new TEstoqueSaida;
  janela->resize(1366, 768);
  janela->show();
  QApplication::setActiveWindow(janela);
  janela->activateWindow();
  janela->EscolherTipo("Venda");
  ASSERT_TRUE(janela->BtEditarClick()) << Roteiro.Textos().toStdString();
  janela->DescontoTotal->setFocus();
  Digitar("10");
  Roteiro.Responder("NAO");
  Enter();
  EXPECT_TRUE(Roteiro.Mostrou("não existem pagamentos associados, Gostaria de Lançar")) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(Chamadas.isEmpty());
  EXPECT_EQ(Linha("select concat(descontototal*1e0,'|',total*1e0) from venda where recno=" +
                  QString::number(arq->Venda.Recno)),
            "10|90");
}

// A service order cancelled keeping its movement: a new "OS" order holds the
// lines, the cancelled record and its line copies go to the sale tables.
TEST_F(FaturamentoMovimento, OrdemDeServicoCanceladaMantendoOMovimento) {
  Rede("insert into os (empresa,numero,tipo,cliente,nf,total) values ('LOJA','OS-00000001/26','0','JOAO','55',30)");
  Rede("insert into osdet (empresa,numero,codigo,descricao,qtde,precovenda,total,tipo) values "
       "('LOJA','OS-00000001/26','S','SERVICO',1,30,30,'0')");
  form.Legenda = QStringLiteral("Ordem de Serviço");
  form.Tabela = QStringLiteral("os");
  form.Itens = QStringLiteral("osdet");
  ASSERT_TRUE(arq->Posicionar(Linha("select recno from os").toLongLong()));
  ASSERT_TRUE(arq->CancelarDocumento(true)) << Roteiro.Textos().toStdString();
  const QString m = Linha("select numero from os");
  EXPECT_TRUE(m.startsWith("OS-") && m != "OS-00000001/26") << m.toStdString();
  EXPECT_EQ(Linha("select concat(count(*),':',coalesce(max(nf),'')) from os"), "1:");
  EXPECT_EQ(Linha("select count(*) from osdet where numero='" + m + "'"), "1");
  EXPECT_EQ(Linha("select concat(tipo,'|',placa) from venda where numero like 'CV-%'"), "C|OS-00000001/26");
  EXPECT_EQ(Linha("select concat(count(*),':',min(tipo)) from vendadet where numero like 'CV-%'"), "1:C");
  // Removing the kept order: nothing left in the order tables.
  ASSERT_TRUE(arq->Posicionar(Linha("select recno from os").toLongLong()));
  ASSERT_TRUE(arq->CancelarDocumento(false)) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Linha("select count(*) from os") + Linha("select count(*) from osdet"), "00");
  EXPECT_EQ(Linha("select count(*) from venda where tipo='C' and placa='" + m + "'"), "1");
  EXPECT_EQ(Linha("select count(*) from vendadet where tipo='C'"), "2");
}

}  // namespace

