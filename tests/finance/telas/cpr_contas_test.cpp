// The ledger screen driven offscreen end to end on the private server:
// opening by kind under the user's rights, the caption against a hand-made
// COUNT/SUM, creating, editing and saving a title, the filter, the first-50
// limit, the late charges of the listing, the reconcile double click, the
// delete refused for an apportioned piece, one title opened alone, the
// closing with its marks and normalisation, and the screen's pictures, panel
// drag, help, calendars and inactivity timer.
#include "support/teste.h"
#include "support/teclas_teste.h"

#include <QComboBox>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QCheckBox>
#include <QListWidget>
#include <QMouseEvent>
#include <QTableWidget>
#include <QKeyEvent>
#include <QToolButton>
#include <tuple>

#include "finance/cpr_arquivos.h"
#include "finance/telas/cpr_contas.h"
#include "printing/pre_impressao_relatorio.h"
#include "reports/generico01.h"
#include "reports/impgenerico03.h"
#include "schema/generico_db.h"
#include "shared/dados/configuracao.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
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
    db.CriaTmpArqDistr();
    db.CriaRecPagEco();
    db.CriaContador();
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
  // Types a text into a control, key by key.
  static void Teclas(QWidget* w, const QString& texto) {
    for (const QChar c : texto) {
      QKeyEvent aperta(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QCoreApplication::sendEvent(w, &aperta);
    }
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
  // The apportioning title takes its pieces along, and is kept in the archive.
  EXPECT_EQ(V(QString("select count(*) from recpag where recno=%1").arg(peca)), "0");
  EXPECT_EQ(V("select concat(status,quem) from recpageco"), "EANA");
  EXPECT_EQ(t->QtdeEventos, 1);
}

// The invoice number "NF" closes the grid's row and the service e-invoice
// protocol "NFSe" follows the document when the network shows it, each
// typed in the grid with the kind's right and stored with the title; the
// footer's tables say what a click on them opens.
TEST_F(CprContasTela, NotaFiscalEProtocoloNaGrade) {
  const qint64 recno = Titulo("2", "JOAO", 80);
  const QStringList base = Proceda->ListaDireitos;
  const struct {
    const char* Caso;
    bool Opcao;
    QStringList Direitos;
    const char* Titulos;
    bool NfEditavel, ProtocoloEditavel;
  } casos[] = {
      {"sem a opção, sem direitos", false, {}, "Cliente/Documento/Emissão", false, false},
      {"com a opção, sem direitos", true, {}, "Cliente/Documento/NFSe/Emissão", false, false},
      {"com a opção e os direitos", true, {"cpralterarrecebernotafiscal", "cpralterarreceberprotocolo"},
       "Cliente/Documento/NFSe/Emissão", true, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Caso);
    if (CprContas) delete CprContas;
    Proceda->ListaConfigRede = c.Opcao ? QStringList{"contavisivelprotocolonfse"} : QStringList{};
    Direitos(base + c.Direitos);
    TCprContas* t = Abrir("Receber");
    ASSERT_TRUE(t);
    QStringList titulos;
    for (int i = 0; i < t->DbgRecPag->columnCount(); ++i) titulos << t->DbgRecPag->horizontalHeaderItem(i)->text();
    EXPECT_EQ(titulos.mid(0, c.Opcao ? 4 : 3).join('/'), QString::fromUtf8(c.Titulos).replace("Cliente", titulos.value(0)));
    EXPECT_EQ(titulos.last(), "NF");
    const int linha = Linha(recno);
    ASSERT_GE(linha, 0);
    const auto editavel = [&](const QString& titulo) {
      const int coluna = int(titulos.indexOf(titulo));
      return coluna >= 0 && (t->DbgRecPag->item(linha, coluna)->flags() & Qt::ItemIsEditable);
    };
    EXPECT_EQ(editavel("NF"), c.NfEditavel);
    EXPECT_EQ(editavel("NFSe"), c.ProtocoloEditavel);
    if (!c.NfEditavel) continue;
    ASSERT_TRUE(t->Posicionar(linha));
    t->DbgRecPag->item(linha, int(titulos.indexOf("NF")))->setText("000123");
    t->DbgRecPag->item(linha, int(titulos.indexOf("NFSe")))->setText("PROT-9");
    ASSERT_TRUE(t->GravarClick()) << Roteiro.Textos().toStdString();
    EXPECT_EQ(V(QString("select concat(nf,'|',numeroprotocolo) from recpag where recno=%1").arg(recno)), "000123|PROT-9");
  }
  TCprContas* t = CprContas;
  ASSERT_TRUE(t);
  for (const auto& [rotulo, figura, tabela] :
       {std::tuple{t->LbCustoPrincipal, t->ImCustoPrincipal, "Centro de Resultado"},
        std::tuple{t->LbCustoSecundario, t->ImCustoSecundario, "Plano de Contas"},
        std::tuple{t->LbForma, t->ImForma, "Forma de Pagamento"},
        std::tuple{t->LbDeposito, t->ImDeposito, "Conta Corrente"}}) {
    const QString dica = QStringLiteral("Click aqui para Editar a Tabela de ") + QString::fromUtf8(tabela);
    EXPECT_EQ(rotulo->toolTip(), dica);
    EXPECT_EQ(figura->toolTip(), dica);
  }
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

// The document opener asking for one title of a ledger already open on
// another kind: that title alone, the kind locked, and the screen holding
// the program as when it opens for it.
TEST_F(CprContasTela, UmTituloComATelaJaAberta) {
  Titulo("2", "JOAO", 10);
  const qint64 b = Titulo("1", "FORNECEDOR B", 20);
  TCprContas* t = Abrir("Receber");
  ASSERT_TRUE(t);
  ASSERT_TRUE(t->isVisible());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  ASSERT_TRUE(EntradaEditarDocumentoContas({QString::number(b)}));
  ASSERT_EQ(CprContas, t);
  ASSERT_EQ(t->Linhas().size(), 1u);
  EXPECT_EQ(t->Linhas()[0].Titulo.Recno, b);
  EXPECT_EQ(t->CbTipoConta->currentText(), "Pagar");
  EXPECT_FALSE(t->CbTipoConta->isEnabled());
  EXPECT_TRUE(t->isVisible());
  EXPECT_EQ(QApplication::activeModalWidget(), t);
  t->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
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
  // The receipt needs a marked title.
  t->Gancho("BtRecibo");
  EXPECT_TRUE(Roteiro.Mostrou("ANA, você tem que dar duplo click sobre o Evento que quer emitir Recibo !!!"));
}

// The footer's "Elo" offers the modules of the title's document with its
// company, refusing a blank document; "Tessara" opens the organizer's
// activity of the title ("Fin=" + document + "[" + recno + "]") for its party.
TEST_F(CprContasTela, EloETessaraDoTitulo) {
  const ServicosVizinhos antes = Vizinhos();
  QStringList modulos;
  Vizinhos().ChamarModulo = [&](const QString& entrada, const QStringList& argumentos) {
    modulos << entrada + ':' + argumentos.join('|');
    return true;
  };
  const qint64 comDocumento = Titulo("2", "JOAO", 10);
  const qint64 semDocumento = Titulo("2", "MARIA", 20);
  Rede(QStringLiteral("update recpag set documento='', empresa='' where recno=%1").arg(semDocumento));
  Rede(QStringLiteral("update recpag set empresa='LOJA 2' where recno=%1").arg(comDocumento));
  TCprContas* t = Abrir("Receber");
  ASSERT_TRUE(t);
  const QString documento = V(QStringLiteral("select documento from recpag where recno=%1").arg(comDocumento));
  t->DbgRecPag->setCurrentCell(Linha(semDocumento), 1);
  t->BtElo->click();
  EXPECT_TRUE(Roteiro.Mostrou("ANA o documento que você selecionou para procurar relacionamentos está em branco !!!"));
  EXPECT_TRUE(modulos.isEmpty()) << modulos.join(' ').toStdString();
  t->DbgRecPag->setCurrentCell(Linha(comDocumento), 1);
  t->BtElo->click();
  t->Tessara->click();
  Vizinhos() = antes;
  EXPECT_EQ(modulos, (QStringList{"TVrAcessoModulo.VerificarModulos:" + documento + "|LOJA 2",
                                  QStringLiteral("TTessaraOrganizerGestaoAtividade.IncluirAtividade:Fin=%1[%2]|JOAO")
                                      .arg(documento)
                                      .arg(comDocumento)}));
  EXPECT_FALSE(Roteiro.Mostrou("esta operação ainda não está disponível"));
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

// Grouped settlement through the screen: two payables marked by a double
// click, one dated work row typed into the panel's grid, the run, and its
// undo from a settled title; the panel at 1366x768 is pictured on request.
TEST_F(CprContasTela, MarcaDistribuiEDesfaz) {
  Direitos({"cprverpagar", "cprverpago", "cprverusuariologado", "cprincluirpagar", "cpralterarpagar",
            "cprdistribuirpagar", "cprdistribuirpago", "cprdesfazerdistribuir"});
  Rede("insert into formapag (descricao) values ('DINHEIRO')");
  const qint64 a = Titulo("1", "FORNECEDOR A", 100), b = Titulo("1", "FORNECEDOR B", 50);
  TCprContas* t = Abrir("Pagar");
  ASSERT_TRUE(t);
  t->resize(1366, 768);
  t->Distribuir->click();
  EXPECT_TRUE(Roteiro.Mostrou("selecione os eventos a serem distribuidos com duplo click !!!"));
  for (qint64 r : {a, b}) {
    ASSERT_TRUE(t->Posicionar(Linha(r)));
    t->DuploClick("CLIENTE");
  }
  t->Distribuir->click();
  ASSERT_TRUE(t->PnDistribuir->isVisible());
  EXPECT_EQ(t->LBDistribuir->text(), "150,00");
  EXPECT_FALSE(t->Incluir->isEnabled());
  // The work row, typed into its cells.
  const auto celula = [t](const char* campo) {
    for (int c = 0; c < t->DbgDistribuir->columnCount(); ++c)
      if (t->DbgDistribuir->item(0, c)->data(Qt::UserRole).toString() == QLatin1String(campo))
        return t->DbgDistribuir->item(0, c);
    return static_cast<QTableWidgetItem*>(nullptr);
  };
  celula("DATAPAGAMENTO")->setText(QDate::currentDate().toString("dd/MM/yyyy"));
  celula("FORMAPAGAMENTO")->setText("dinheiro");
  EXPECT_EQ(celula("VALORREAL")->text(), "150,00");
  t->NCheque->setFocus();
  Teclas(t->NCheque, "CH 9");
  const QString destino = qEnvironmentVariable("VARNEL_RETRATO_DISTRIBUIR");
  if (!destino.isEmpty()) t->grab().save(destino);
  // Enter on the cheque field saves the row; the rows add up, so no new one.
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QCoreApplication::sendEvent(t->NCheque, &enter);
  EXPECT_EQ(t->DbgDistribuir->rowCount(), 1);
  EXPECT_EQ(t->StatusDistribuir[1]->text(), "Gravado");
  ASSERT_TRUE(t->ExecutaDistribuicao->isEnabled()) << Roteiro.Textos().toStdString();
  t->ExecutaDistribuicao->click();
  EXPECT_FALSE(t->PnDistribuir->isVisible());
  EXPECT_TRUE(t->Incluir->isEnabled());
  EXPECT_TRUE(Roteiro.Mostrou("Todos os Valores Foram Distribuidos. Número DT-")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(S("select concat(count(*),'|',sum(valorprevisto),'|',min(numerodocumento),'|',min(formapagamento)) from "
              "recpag where tipolancamento='DISTRIBUIDOR'"),
            "1|150.0000|CH 9|DINHEIRO");
  EXPECT_EQ(S("select group_concat(concat(tipo,valorreal) order by recno) from recpag where documentoauxiliar like "
              "'DT-%{M}'"),
            "3100.0000,350.0000");
  // The undo starts from a settled title, among the paid ones.
  t = Abrir("Pagas");
  ASSERT_TRUE(t->Posicionar(Linha(a)));
  EXPECT_EQ(t->Distribuir->text(), "Desfazer");
  Roteiro.Responder("SIM");
  t->Distribuir->click();
  EXPECT_EQ(S("select group_concat(concat_ws('|',tipo,tipolancamento) order by recno) from recpag"),
            "1|NORMAL,1|NORMAL");
}

// Cloning through the panel: quantity and interest typed, monthly dates.
TEST_F(CprContasTela, ClonaPeloPainel) {
  const qint64 r = Titulo("2", "JOAO", 100);
  TCprContas* t = Abrir("Receber");
  ASSERT_TRUE(t);
  ASSERT_TRUE(t->Posicionar(Linha(r)));
  t->Clonar->click();
  ASSERT_TRUE(t->PnClonar->isVisible());
  EXPECT_FALSE(t->Incluir->isEnabled());
  EXPECT_TRUE(t->EdQtde->hasFocus() || !t->isActiveWindow());
  Teclas(t->EdQtde, "3");
  Teclas(t->EdJuros, "10");
  if (const QString pasta = qEnvironmentVariable("VARNEL_RETRATO_PAINEIS"); !pasta.isEmpty()) {
    t->resize(1366, 768);
    t->grab().save(pasta + "/contas-clonar.png");
  }
  t->SigaClonar->click();
  EXPECT_FALSE(t->PnClonar->isVisible());
  EXPECT_EQ(S(QString("select group_concat(concat(right(documento,4),'|',valorprevisto,'|',"
                      "period_diff(date_format(datavencimento,'%Y%m'),date_format(curdate(),'%Y%m'))) order by recno) "
                      "from recpag where recno>%1").arg(r)),
            "-C01|110.0000|1,-C02|121.0000|2,-C03|133.1000|3");
  EXPECT_EQ(t->QtdeEventos, 4);
  // A clone is not cloned again.
  ASSERT_TRUE(t->Posicionar(Linha(std::stoll(S(QString("select min(recno) from recpag where recno>%1").arg(r))))));
  t->Clonar->click();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, não é possível fazer clone de um clone !!!"));
  EXPECT_FALSE(t->PnClonar->isVisible());
}

// Custody through the screen: every listed receivable gathered, the rate
// typed, the simulation and the run.
TEST_F(CprContasTela, CustodiaReuneSimulaEEfetiva) {
  Direitos({"cprverreceber", "cprverusuariologado", "cprincluirreceber", "cpralterarreceber"});
  Rede("insert into formapag (descricao) values ('CUSTODIA')");
  const qint64 a = Titulo("2", "JOAO", 1000, -30), b = Titulo("2", "MARIA", 500, 0);
  TCprContas* t = Abrir("Receber");
  ASSERT_TRUE(t);
  ASSERT_TRUE(t->Custodia->isVisibleTo(t));
  t->Custodia->click();
  ASSERT_TRUE(t->PnDistribuir->isVisible());
  ASSERT_TRUE(t->PnCustodia->isVisible());
  EXPECT_EQ(t->DbgDistribuir->rowCount(), 2);
  EXPECT_EQ(t->CustodiaTotal->text(), "1.500,00");
  EXPECT_FALSE(t->ExecutaDistribuicao->isEnabled());
  // The rows change only through the simulation.
  t->DbgDistribuir->item(0, 2)->setText("1,00");
  EXPECT_TRUE(Roteiro.Mostrou("os Resigtros de Custódia só podem ser alterados na Origem dos Dados"));
  t->SigaCustodia->click();
  EXPECT_TRUE(Roteiro.Mostrou("Taxa de Juros diária da Custódia não pode ser menor que zero !!!"));
  t->TaxaCustodia->clear();
  Teclas(t->TaxaCustodia, "3,00");
  t->ContaCustodia->setCurrentText("CAIXA");
  t->FormaCustodia->setCurrentText("CUSTODIA");
  t->SigaCustodia->click();
  EXPECT_EQ(t->CustodiaLiquido->text(), "1.470,00");
  EXPECT_EQ(t->CustodiaPerda->text(), "30,00");
  ASSERT_TRUE(t->ExecutaDistribuicao->isEnabled());
  // The statement lists the simulated rows.
  int linhas = -1;
  RelatorioMostrado() = [&linhas](TRelatorio& r) {
    if (auto* lista = qobject_cast<TRelatorioLista*>(&r); lista && lista->Dados) linhas = lista->Dados->RecordCount();
  };
  t->PreviewCustodia->click();
  RelatorioMostrado() = nullptr;
  EXPECT_EQ(linhas, 2);
  EXPECT_EQ(Generico01->TituloTerciario->text(),
            "Taxa:3,00%  Conta:CAIXA Forma Pagamento:CUSTODIA Perda:30,00");
  t->ExecutaDistribuicao->click();
  EXPECT_TRUE(Roteiro.Mostrou("Todos os valores foram custódiados."));
  EXPECT_FALSE(t->PnDistribuir->isVisible());
  EXPECT_EQ(S(QString("select group_concat(concat_ws('|',tipo,valorreal,formapagamento) order by recno) from recpag "
                      "where recno in (%1,%2)").arg(a).arg(b)),
            "4|970.0000|CUSTODIA,4|500.0000|CUSTODIA");
}

// A seller's commission entered on its panel, and a receivable sent to lost
// funds, through the buttons of "Receber".
TEST_F(CprContasTela, ComissaoEFundosPerdidos) {
  Direitos({"cprverreceber", "cprverusuariologado", "cprincluirreceber", "cpralterarreceber", "cprcomissaoreceber"});
  Rede("insert into formapag (descricao) values ('DINHEIRO')");
  const qint64 r = Titulo("2", "JOAO", 200);
  TCprContas* t = Abrir("Receber");
  ASSERT_TRUE(t);
  ASSERT_TRUE(t->Posicionar(Linha(r)));
  t->Comissao->click();
  ASSERT_TRUE(t->PnComissao->isVisible());
  EXPECT_EQ(t->ValorBase->text(), "200,00");
  EXPECT_EQ(t->DBEdit8->text(), "DOC1");
  t->CbVendedor->setCurrentText("CARLOS");
  Teclas(t->Percentual, "10");
  EXPECT_EQ(t->DBEdit7->text(), "20,00");
  t->DblPrincipal->setCurrentText("VENDAS");
  t->DblSecundario->setCurrentText("COMISSOES");
  t->DblForma->setCurrentText("DINHEIRO");
  t->DBlConta->setCurrentText("CAIXA");
  if (const QString pasta = qEnvironmentVariable("VARNEL_RETRATO_PAINEIS"); !pasta.isEmpty()) {
    t->resize(1366, 768);
    t->grab().save(pasta + "/contas-comissao.png");
  }
  Roteiro.Responder("NAO");
  t->SigaComissao->click();
  EXPECT_TRUE(Roteiro.Mostrou("Comissão Efetivada.")) << Roteiro.Textos().toStdString();
  EXPECT_FALSE(t->PnComissao->isVisible());
  EXPECT_EQ(S("select concat_ws('|',tipo,cliente,valorprevisto,valorreal,documento,operador) from recpag where "
              "tipo in ('5','6')"),
            "5|CARLOS|20.0000|0.0000|DOC1|ANA");
  // Due today: only the one question, and the title leaves the listing.
  ASSERT_TRUE(t->Posicionar(Linha(r)));
  Roteiro.Responder("SIM");
  const size_t antes = Roteiro.Mensagens().size();
  t->Perdido->click();
  EXPECT_EQ(Roteiro.Mensagens().size() - antes, 1u) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V(QString("select tipo from recpag where recno=%1").arg(r)), "8");
  EXPECT_EQ(Linha(r), -1);
}

// The keys of the grids and panels: the decimal comma in amounts, Delete
// on the look-up combos, Tab off the last column and the distribution
// grid's look-ups.
TEST_F(CprContasTela, TeclasDasGradesEDosPaineis) {
  Direitos({"cprverpagar", "cprverusuariologado", "cprincluirpagar", "cpralterarpagar", "cprdistribuirpagar",
            "cprcomissaopagar"});
  const qint64 a = Titulo("1", "FORNECEDOR A", 100);
  TCprContas* t = Abrir("Pagar");
  ASSERT_TRUE(t);
  t->resize(1366, 768);
  t->show();
  QApplication::setActiveWindow(t);
  ASSERT_TRUE(t->Posicionar(Linha(a)));
  const auto tecla = [](QWidget* w, int k, const QString& texto = QString()) {
    QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier, texto);
    QCoreApplication::sendEvent(w, &e);
  };
  // A point on the expected amount opens the cell's editor with a comma;
  // inside the editor it is a comma too.
  t->DbgRecPag->setCurrentCell(Linha(a), int(t->Colunas().indexOf("VALORPREVISTO")));
  tecla(t->DbgRecPag, Qt::Key_Period, ".");
  auto* editor = t->DbgRecPag->viewport()->findChild<QLineEdit*>();
  ASSERT_TRUE(editor);
  tecla(editor, Qt::Key_5, "5");
  tecla(editor, Qt::Key_Period, ".");
  EXPECT_EQ(editor->text(), ",5,");
  tecla(editor, Qt::Key_Escape);
  // Tab on the last column goes to the next control.
  t->DbgRecPag->setFocus();
  t->DbgRecPag->setCurrentCell(Linha(a), t->DbgRecPag->columnCount() - 1);
  tecla(t->DbgRecPag, Qt::Key_Tab);
  EXPECT_NE(QApplication::focusWidget(), t->DbgRecPag);
  // Delete empties the filter's combos.
  t->EdPrincipal->setEditText("VENDAS");
  tecla(t->EdPrincipal, Qt::Key_Delete);
  EXPECT_EQ(t->EdPrincipal->currentText(), "");
  // The commission panel: the percentage typed with a point, and Delete on
  // its combos.
  ASSERT_TRUE(t->Posicionar(Linha(a)));
  t->Comissao->click();
  ASSERT_TRUE(t->PnComissao->isVisible());
  Teclas(t->Percentual, "2.5");
  EXPECT_EQ(t->Percentual->text(), "2,5");
  t->DBlConta->setCurrentText("CAIXA");
  tecla(t->DBlConta, Qt::Key_Delete);
  EXPECT_EQ(t->DBlConta->currentText(), "");
  t->SaidaComissao->click();
  // The distribution grid's look-ups answer into the work row.
  QStringList buscas;
  const auto antes = Vizinhos().PesquisaF3;
  Vizinhos().PesquisaF3 = [&buscas](const ArgumentosPesquisaF3& p) {
    buscas << p.Tabela + "|" + p.Titulo + "|" + p.DireitoEditor;
    if (p.Resultado) *p.Resultado = p.Tabela == "formapag" ? "CHEQUE" : "INDICADOR X";
  };
  Rede("insert into formapag (descricao) values ('CHEQUE')");
  t->DuploClick("CLIENTE");
  t->Distribuir->click();
  ASSERT_TRUE(t->PnDistribuir->isVisible());
  const auto coluna = [t](const char* campo) {
    for (int c = 0; c < t->DbgDistribuir->columnCount(); ++c)
      if (t->DbgDistribuir->item(0, c)->data(Qt::UserRole).toString() == QLatin1String(campo)) return c;
    return -1;
  };
  t->DbgDistribuir->setCurrentCell(0, coluna("FORMAPAGAMENTO"));
  tecla(t->DbgDistribuir, Qt::Key_F3);
  EXPECT_EQ(t->DbgDistribuir->item(0, coluna("FORMAPAGAMENTO"))->text(), "CHEQUE");
  t->DbgDistribuir->setCurrentCell(0, coluna("CLIENTE"));
  tecla(t->DbgDistribuir, Qt::Key_F5);
  EXPECT_EQ(t->DbgDistribuir->item(0, coluna("CLIENTE"))->text(), "INDICADOR X");
  EXPECT_EQ(t->DbgDistribuir->currentColumn(), coluna("CLIENTE") + 1);
  Vizinhos().PesquisaF3 = antes;
  EXPECT_EQ(buscas.join(';'), "formapag|Formas de Pagamento|;Indica|Relação de Indicadores|");
  // A point in the work row's paid amount is a comma.
  t->DbgDistribuir->setCurrentCell(0, coluna("VALORREAL"));
  tecla(t->DbgDistribuir, Qt::Key_Period, ".");
  auto* celula = t->DbgDistribuir->viewport()->findChild<QLineEdit*>();
  ASSERT_TRUE(celula);
  EXPECT_EQ(celula->text(), ",");
  tecla(celula, Qt::Key_Escape);
}

// "Boleto" and "Baixa Múltipla" answer their keys from the listing, so the
// receivables' batch and settlement need no walk along the toolbar.
TEST_F(CprContasTela, BoletoEBaixaMultiplaPelasTeclas) {
  Direitos({"cprverreceber", "cprverusuariologado", "financeirobaixamultipla"});
  Titulo("2", "JOAO", 10);
  for (const QSize tela : {QSize(1024, 768), QSize(1366, 768)}) {
    SCOPED_TRACE(tela.width());
    TCprContas* t = Abrir("Receber");
    ASSERT_TRUE(t);
    QStringList abertos;
    for (const char* nome : {"BtBoleto", "BtBaixaMultipla"})
      t->Ganchos.insert(QString::fromLatin1(nome), [&abertos, nome] { abertos << QString::fromLatin1(nome); });
    t->resize(tela);
    t->show();
    QApplication::setActiveWindow(t);
    t->DbgRecPag->setFocus();
    for (const auto& [tecla, letra, botao] : {std::tuple{Qt::Key_B, "b", "BtBoleto"},
                                              std::tuple{Qt::Key_M, "m", "BtBaixaMultipla"}}) {
      abertos.clear();
      TeclaTeste(QApplication::focusWidget(), tecla, QString::fromLatin1(letra), Qt::AltModifier);
      // A button's key presses it as the mouse does: clicked a moment later.
      QElapsedTimer espera;
      espera.start();
      while (abertos.isEmpty() && espera.elapsed() < 2000) QApplication::processEvents(QEventLoop::AllEvents, 20);
      EXPECT_EQ(abertos, QStringList{QString::fromLatin1(botao)});
    }
    delete CprContas;
  }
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

// The print panel: the text export of receivables, the synthetic listing's
// totals against hand sums, and its marked-only choice.
TEST_F(CprContasTela, ArquivoTxtEListagemSintetica) {
  m_generico->CriaTmpRecPagTp();
  const qint64 marcado = Titulo("2", "JOAO", 10.10);
  Titulo("2", "MARIA", 20.25);
  Titulo("2", "O''BRIEN", 30);
  Rede("update recpag set historico='NAO EXPORTA', formapagamento='BOLETO'");
  Rede("update cliente set fonecomercial='3333-0000', enderecocob='RUA DA COBRANCA', cgc='12.345.678/0001-90' "
       "where fantasia='JOAO'");
  TCprContas* t = Abrir("Receber");
  ASSERT_TRUE(t);
  const auto escolher = [t](const char* entrada) {
    const auto itens = t->CbTipoListagem->findItems(QString::fromUtf8(entrada), Qt::MatchExactly);
    ASSERT_EQ(itens.size(), 1) << entrada;
    t->CbTipoListagem->setCurrentItem(itens[0]);
  };
  escolher("Gerar Arquivo TXT");
  t->Gancho("imprimirClick");
  QFile arquivo(Proceda->PastaPrograma() + "/txt/receber.txt");
  ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
  const QStringList linhas = QString::fromLatin1(arquivo.readAll()).split("\r\n", Qt::SkipEmptyParts);
  ASSERT_EQ(linhas.size(), 3);
  // Every stored column but the history, each followed by ";".
  const int colunas = V("select count(*) from information_schema.columns where table_schema=database() and "
                        "table_name='recpag' and data_type not like '%blob' and data_type not like '%text'")
                          .toInt();
  for (const QString& l : linhas) {
    EXPECT_TRUE(l.endsWith(';'));
    EXPECT_EQ(l.count(';'), colunas) << l.toStdString();
    EXPECT_FALSE(l.contains("NAO EXPORTA"));
  }
  EXPECT_TRUE(Roteiro.Mostrou("Arquivo (receber.txt) Gerado na pasta ("));

  // The synthetic listing of kind 2: its totals, the party's phone and
  // document in the work rows.
  TRelatorioLista* mostrado = nullptr;
  double previsto = -1, corrigido = -1;
  int linhasMostradas = -1;
  RelatorioMostrado() = [&](TRelatorio& r) {
    mostrado = qobject_cast<TRelatorioLista*>(&r);
    if (!mostrado) return;
    previsto = mostrado->Soma("ValorPrevisto");
    corrigido = mostrado->Soma("Corrigido");
    linhasMostradas = mostrado->Dados->RecordCount();
  };
  escolher("Listagem Sintética");
  EXPECT_TRUE(t->CkApenasSelecionado->isVisibleTo(t->PnImprimir));
  t->Gancho("imprimirClick");
  ASSERT_TRUE(mostrado) << Roteiro.Textos().toStdString();
  EXPECT_EQ(linhasMostradas, 3);
  EXPECT_DOUBLE_EQ(previsto, 60.35);
  double corrigidos = 0;
  for (const TLinhaConta& l : t->Linhas()) corrigidos += l.Atraso.Corrigido;
  EXPECT_NEAR(corrigido, corrigidos, 0.005);
  EXPECT_EQ(Generico01->TituloPrincipal->text(), "Listagem Sintética de " + t->TituloConta);
  ASSERT_EQ(Generico01->Somas.size(), 2u);
  EXPECT_EQ(Generico01->Somas[1].Rotulo, "Corrigido:");
  EXPECT_EQ(Valor("select concat_ws('|',telefone,endereco,cpfcnpj,tipo,clienteconta) from recpagtp "
                  "where cliente='JOAO'",
                  Proceda->Tmp.Database),
            "3333-0000|RUA DA COBRANCA|12.345.678/0001-90|2|CAIXA");

  // Only the marked title, and the subtitle says so.
  ASSERT_TRUE(t->Posicionar(Linha(marcado)));
  t->DuploClick("CLIENTE");
  escolher("Listagem Sintética");
  t->CkApenasSelecionado->setChecked(true);
  mostrado = nullptr;
  t->Gancho("imprimirClick");
  ASSERT_TRUE(mostrado);
  EXPECT_EQ(linhasMostradas, 1);
  EXPECT_DOUBLE_EQ(previsto, 10.10);
  EXPECT_TRUE(Generico01->TituloTerciario->text().endsWith(" (apenas selecionados)"));
  // Every other listing of the kind is laid out over the marked title.
  for (const char* entrada : {"Listagem Sintética com Histórico", "Romaneio de Cobrança",
                              "Listagem de Boletos Emitidos"}) {
    mostrado = nullptr;
    escolher(entrada);
    t->Gancho("imprimirClick");
    ASSERT_TRUE(mostrado) << entrada;
    EXPECT_EQ(linhasMostradas, 1) << entrada;
  }
  TImpGenerico03* analitica = nullptr;
  RelatorioMostrado() = [&](TRelatorio& r) { analitica = qobject_cast<TImpGenerico03*>(&r); };
  escolher("Listagem Analítica");
  t->Gancho("imprimirClick");
  ASSERT_TRUE(analitica);
  EXPECT_EQ(analitica->TituloPrincipal->text(), "Listagem Analítica de " + t->TituloConta);
  EXPECT_EQ(analitica->Db(1)->toolTip(), "Empresa");
  EXPECT_EQ(analitica->Lb(2)->text(), "Cliente");
  // The bill hides the choice; the listings show it.
  escolher("Fatura");
  EXPECT_FALSE(t->CkApenasSelecionado->isVisibleTo(t->PnImprimir));
  EXPECT_FALSE(t->LbApenasSelecionado->isVisibleTo(t->PnImprimir));
  escolher("Romaneio de Cobrança");
  EXPECT_TRUE(t->LbApenasSelecionado->isVisibleTo(t->PnImprimir));
  RelatorioMostrado() = nullptr;
}

// Documents printed from a title: the duplicates of an instalment, its
// service invoices refused while the movement exists, and the invoice
// numbers taken from the title or from the counters.
TEST_F(CprContasTela, DuplicataENotasDeServico) {
  m_generico->CriaLocImpDup();
  m_generico->CriaTmpServico();
  m_generico->CriaTmpDetalhe();
  const qint64 r = Titulo("2", "JOAO", 250);
  Rede(QStringLiteral("update recpag set documento='VN-00000007/26-F01', historico='CONSERTO' where recno=%1").arg(r));
  Rede("update cliente set cgc='', cpf='123.456.789-09', endereco='RUA A', numero='10' where fantasia='JOAO'");
  Rede("insert into venda (numero) values ('VN-00000007/26')");
  QStringList chamadas;
  const ServicosVizinhos antes = Vizinhos();
  Vizinhos().ChamarModulo = [&chamadas](const QString& entrada, const QStringList& a) {
    chamadas << entrada + QLatin1Char('|') + a.join(QLatin1Char('|'));
    return true;
  };
  TCprContas* t = Abrir("Receber");
  ASSERT_TRUE(t);
  ASSERT_TRUE(t->Posicionar(Linha(r)));
  const auto rodar = [t](const char* entrada) {
    const auto itens = t->CbTipoListagem->findItems(QString::fromUtf8(entrada), Qt::MatchExactly);
    ASSERT_EQ(itens.size(), 1) << entrada;
    t->CbTipoListagem->setCurrentItem(itens[0]);
    t->Gancho("imprimirClick");
  };
  rodar("Fatura");
  EXPECT_EQ(Valor("select concat_ws('|',fatura,duplicata,cpfcgc,endereco,valorduplicata*1e0,extenso) from impdup",
                  Proceda->VarnelLocal.Database)
                .toStdString(),
            "VN-00000007/26|VN-00000007/26-F01|123.456.789-09|RUA A,10|250|" +
                RotinasNumero::ValorExtenso(250).toUpper().toStdString());
  ASSERT_EQ(chamadas.size(), 1);
  EXPECT_EQ(chamadas[0], "TQrNotaFatura|VNF");
  rodar("Nota Fiscal Serviços");
  EXPECT_TRUE(Roteiro.Mostrou("ANA, não possível imprimir Nota Fiscal de evento que possue Movimentação associada"))
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(chamadas.size(), 1);

  // Without the movement: nothing marked is refused; nf 125 gives 000125.
  Rede("delete from venda");
  Rede(QStringLiteral("update recpag set nf='125' where recno=%1").arg(r));
  t->RefreshClick();
  ASSERT_TRUE(t->Posicionar(Linha(r)));
  EXPECT_TRUE(t->NotaFiscalServicoPrint().isEmpty());
  EXPECT_TRUE(Roteiro.Mostrou("ANA, marque com duplo click os eventos da Nota Fiscal de Serviços !!!"));
  t->DuploClick("CLIENTE");
  EXPECT_EQ(t->NotaFiscalServicoPrint(), "000125");
  EXPECT_TRUE(chamadas.last().startsWith(QStringLiteral("TNotaFiscalServico.NotaServicoShow|Nota Fiscal Serviços|OS|"
                                                        "000125|%1|")
                                             .arg(r)))
      << chamadas.last().toStdString();
  // An empty nf draws the next numbers of the counters; the paid value is
  // not there, so the service line takes the expected one.
  Rede(QStringLiteral("update recpag set nf='' where recno=%1").arg(r));
  t->RefreshClick();
  ASSERT_TRUE(t->Posicionar(Linha(r)));
  const QString nfs = t->NotaFiscalServicoPrint();
  EXPECT_FALSE(nfs.isEmpty());
  EXPECT_NE(nfs, "000125");
  const QString nfp = t->NotaFiscalServicoProduto();
  EXPECT_FALSE(nfp.isEmpty());
  EXPECT_EQ(Valor("select concat_ws('|',descricao,precovenda*1e0,total*1e0,qtde*1e0,unidade) from servico",
                  Proceda->Tmp.Database),
            "CONSERTO|250|250|1|UND");
  EXPECT_TRUE(chamadas.last().startsWith("TNotaFiscalVenda.MostrarNotaFiscal|" + nfp + "|"));
  Vizinhos() = antes;
}

}  // namespace
