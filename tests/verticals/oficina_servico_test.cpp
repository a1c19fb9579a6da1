// The workshop's service-order screen and its vehicle register, offscreen on
// the private server, driven by keys sent to the focused widget (and by a
// click where a person clicks): the print kinds and the header by the
// configuration, new documents and their numbers, the plate (open document,
// suggestion, vehicle created in the register, change panel), cancel and
// delete with rights, the item grid's keys and the price tiers, the
// vehicle register's rules and renames, and the order printed from the
// panel (forms read back from their PDFs, tickets from the raw jobs).
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <QWindow>
#include <QToolButton>
#include <QAbstractItemView>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <atomic>
#include <thread>

#include "fiscal_printer/emulador_teste.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "support/cupons_jornal.h"
#include "support/outra_estacao.h"
#include "support/teclas_apressadas.h"
#include "platform/impressora_sistema.h"
#include "platform/sonda_banco.h"
#include "schema/generico_db.h"
#include "shared/contador.h"
#include "shared/dados/configuracao.h"
#include "shared/dados/relogio_data_hora.h"
#include "shared/escrita_rede.h"
#include "shared/proceda.h"
#include "shared/regras/sessao.h"
#include "shared/vizinhos.h"
#include "shell/teclado_teste.h"
#include "stock/dados/rotinas_movimento.h"
#include "platform/impressora_desenho.h"
#include "printing/pre_impressao_relatorio.h"
#include "printing/pre_imprime.h"
#include "support/conferencia_impressa.h"
#include "support/impressora_arquivo.h"
#include "support/linhas_raw.h"
#include "support/painel_mensageiro_teste.h"
#include "support/teclas_teste.h"
#include "support/teste.h"
#include "verticals/dados/oficina_dados.h"
#include "verticals/modulo_verticals.h"
#include "verticals/telas/lista_veiculos.h"
#include "verticals/telas/mirel_receita_retida.h"
#include "verticals/telas/oficina_pendente.h"
#include "verticals/telas/oficina_servico.h"
#include "payment/telas/pagamento_venda.h"
#include "stock/rotinas_estoque.h"
#include "stock/telas/estoque_movimento_converter.h"
#include "support/mesmo_servidor.h"
#include "support/filho_de_morte.h"
#include "support/acerto_morto.h"
#include "fiscal_printer/dados/fechamento_pendente.h"
#include "pos/morte_no_comando.h"
#include "pos/telas/caixa_balcao.h"
#include "shared/variaveis.h"

// A key as the window system hands it to a window: its shortcuts first, then
// the widget that has the focus then.
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* janela, QEvent::Type tipo, int tecla, Qt::KeyboardModifiers mod,
                                    const QString& texto, bool repetida, ushort vezes);

namespace {

const char* const kDireitosOficina[] = {
    "oficinaordemservicoincluir", "oficinaorcamentoincluir", "oficinaordemservicoalterar", "oficinaorcamentoalterar",
    "oficinaordemservicoexcluir", "oficinaorcamentoexcluir", "servicoitensincluir", "oficinaorcamentoincluiritens",
    "servicoitensexcluir", "oficinaorcamentoexcluiritens", "aeivercliente", "oficinaveiculosver",
    "oficinaveiculosincluir", "oficinaveiculosalterar", "oficinaveiculosexcluir", "oficinaveiculosimprimir",
    "oficinaordemservicoalterarplaca", "oficinaordemservicoimprimir", "oficinaordemservicolancarpagamento"};

// The window as it is on the screen, kept when VARNEL_CAPTURA names a folder.
void oficinaFoto(QWidget* janela, const QString& arquivo) {
  const QImage imagem = janela->grab().toImage();
  ASSERT_FALSE(imagem.isNull());
  const QString pasta = QString::fromLocal8Bit(qgetenv("VARNEL_CAPTURA"));
  if (!pasta.isEmpty()) {
    EXPECT_TRUE(imagem.save(QDir(pasta).filePath(arquivo)));
  }
}

// Every shown control of the window lies inside it, and the window inside the screen.
void oficinaConferirNaTela(QWidget* janela) {
  const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_LE(janela->frameGeometry().height(), tela.height()) << janela->objectName().toStdString();
  EXPECT_LE(janela->frameGeometry().width(), tela.width()) << janela->objectName().toStdString();
  for (QWidget* w : janela->findChildren<QWidget*>()) {
    if (!w->isVisible() || w->isWindow() || qobject_cast<QWidget*>(w->parent()) == nullptr) continue;
    if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QToolButton*>(w) && !qobject_cast<QAbstractItemView*>(w)) continue;
    // The grids' own scroll areas and cell editors are theirs to place.
    if (qobject_cast<QAbstractItemView*>(w->parentWidget()) || (w->parentWidget() && qobject_cast<QAbstractItemView*>(w->parentWidget()->parentWidget())))
      continue;
    const QRect r(w->mapTo(janela, QPoint(0, 0)), w->size());
    EXPECT_TRUE(janela->rect().contains(r)) << w->objectName().toStdString();
  }
}

// Every column of the pending list seen whole, none behind a scroll bar.
void oficinaColunasInteiras(TOficinaPendente* p) {
  QCoreApplication::processEvents();
  EXPECT_LE(p->DbgBusca->horizontalHeader()->length(), p->DbgBusca->viewport()->width());
  EXPECT_FALSE(p->DbgBusca->horizontalScrollBar()->isVisible());
  for (int c = 0; c < p->Modelo.columnCount(); ++c)
    EXPECT_GE(p->DbgBusca->columnWidth(c), p->DbgBusca->fontMetrics().horizontalAdvance(
                                               p->Modelo.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString()))
        << c;
}

// The workshop's day, whatever the machine's date.
const QDate kDiaDaOficina(2026, 12, 14);

// The session a workshop terminal runs: the clerk, the shop, the desk, the
// day, the clerk's rights, the screen's options, prices as registered. The
// session started on the day (its month's log takes the events) and the
// server's clock reads it too: every message logged sets the session's date
// from the clock, and the documents' numbers take its year.
void SessaoDaOficina(TFormProceda& p) {
  p.ApelidoUsuario.Text = QStringLiteral("ANA");
  p.EmpresaPadrao.Text = QStringLiteral("LOJA");
  p.NumeroCaixa.Text = QStringLiteral("01");
  RelogioServidor() = [] { return QDateTime(kDiaDaOficina, QTime(10, 0)); };
  p.DataDisplay.Text = kDiaDaOficina.toString(QStringLiteral("dd/MM/yyyy"));
  p.DataBase.Text = p.DataDisplay.Text;
  QStringList direitos;
  for (const char* d : kDireitosOficina) direitos << QString::fromLatin1(d).toLower();
  direitos.sort();
  Sessao().ListaDireitos = direitos;
  p.ListaConfigRede = QStringList{"visiveldefeitoreclamado", "visivelplaca", "visivelprevisao"};
  ConverterDolar = true;
}

// The fiscal edition's day: the emulated printer keeps the machine's clock
// and refuses a session on another day, so the session takes the server's
// own clock again.
void DiaDaEdicaoFiscal(TFormProceda& p) {
  RelogioServidor() = nullptr;
  p.AcertarDataHora();
  p.DataBase.Text = p.DataDisplay.Text;
}

// The company's sale defaults the payment dialog starts from.
void PadroesDeVendaDaOficina() {
  VendaCustoPrincipal = QStringLiteral("VENDAS");
  VendaCustoSecundario = QStringLiteral("MERCADORIAS");
  VendaContaCliente = QStringLiteral("CAIXA");
  VendaFormaPagamento = QStringLiteral("DINHEIRO");
}

}  // namespace

class OficinaServicoTeste : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    m_sessao = Sessao().ListaDireitos;
    m_relogio = RelogioServidor();
    SessaoDaOficina(*Proceda);
    TGenericoDb m;
    for (auto cria : {&TGenericoDb::CriaOs, &TGenericoDb::CriaOsDet, &TGenericoDb::CriaRecPag, &TGenericoDb::CriaHstConta,
                      &TGenericoDb::CriaEstoque, &TGenericoDb::CriaVendedor, &TGenericoDb::CriaCliente,
                      &TGenericoDb::CriaUnidade, &TGenericoDb::CriaSerie, &TGenericoDb::CriaSerieCp,
                      &TGenericoDb::CriaDolar, &TGenericoDb::CriaVeiculos, &TGenericoDb::CriaKit,
                      &TGenericoDb::CriaEstado, &TGenericoDb::CriaTributo, &TGenericoDb::CriaTribpiscofins,
                      &TGenericoDb::CriaOcorreu, &TGenericoDb::CriaConfigOficina, &TGenericoDb::CriaImpressaoTipo,
                      &TGenericoDb::CriaContador, &TGenericoDb::CriaEmpresa, &TGenericoDb::CriaMoviment,
                      &TGenericoDb::CriaCaixa, &TGenericoDb::CriaConta, &TGenericoDb::CriaLocFormaPag,
                      &TGenericoDb::CriaTmpPagarTmp, &TGenericoDb::CriaTmpDetalhe, &TGenericoDb::CriaTmpServico,
                      &TGenericoDb::CriaTmpBoleto, &TGenericoDb::CriaTmpMarca, &TGenericoDb::CriaVenda,
                      &TGenericoDb::CriaMirelReceita, &TGenericoDb::CriaTipoSer})
      (m.*cria)(nullptr);
    Rede("insert into unidade (descricao,relacao,unidade) values ('UN',1,'UN')");
    Rede("insert into cliente (nome,fantasia) values ('JOAO DA SILVA','JOAO'),('MARIA SOUZA','MARIA')");
    m_chamar = Vizinhos().ChamarModulo;
    m_combo = Vizinhos().PesquisaCombo;
    m_liberar = Vizinhos().LiberacaoAutorizacao;
    Vizinhos().PesquisaCombo = nullptr;
    Vizinhos().ChamarModulo = [this](const QString& entrada, const QStringList& argumentos) {
      Chamadas << entrada + QLatin1Char('|') + argumentos.join(QLatin1Char(','));
      if (entrada == QLatin1String("TVidaCliente.VidaMostrar")) Proceda->VidaCliente.Text = ClienteEscolhido;
      if (entrada == QLatin1String("TListaProdutosCaixa.Mostrar"))
        Proceda->Produto.Text = Produtos.isEmpty() ? QString() : Produtos.takeFirst();
      return true;
    };
    Vizinhos().LiberacaoAutorizacao = [this](const QString& titulo, const QString& funcao, const QString&, bool, int,
                                             double, const QString&) {
      Liberacoes << titulo + QLatin1Char('|') + funcao;
      return Liberar;
    };
  }
  void TearDown() override {
    DefinirRoteiroModal(nullptr);
    if (Tela) Tela->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Vizinhos().ChamarModulo = m_chamar;
    Vizinhos().PesquisaCombo = m_combo;
    Vizinhos().LiberacaoAutorizacao = m_liberar;
    Sessao().ListaDireitos = m_sessao;
    RelogioServidor() = m_relogio;
    ConverterDolar = false;
    VendaCustoPrincipal.clear();
    VendaCustoSecundario.clear();
    VendaContaCliente.clear();
    VendaFormaPagamento.clear();
    VisivelPrecoVenda = VisivelPrecoRevenda = VisivelPrecoPromocao = VisivelPrecoPromocaoRevenda = false;
    TesteComBanco::TearDown();
  }
  void Rede(const QString& sql) { Sql(sql, Nome()); }
  QString V(const QString& sql) { return Valor(sql, Nome()); }
  void Direitos(QStringList d) {
    for (QString& x : d) x = x.toLower();
    d.sort();
    Sessao().ListaDireitos = d;
  }
  void Opcoes(std::initializer_list<const char*> opcoes) {
    QStringList l;
    for (const char* o : opcoes) l << QString::fromLatin1(o);
    l.sort();
    Proceda->ListaConfigRede = l;
  }
  TOficinaServico* Abrir() {
    Tela = new TOficinaServico;
    Tela->FormaAtende(QStringLiteral("N"));
    Ativar(Tela);
    return Tela;
  }
  // A saved service order of the customer with the plate, by the screen.
  QString OrdemSalva(const QString& placa, const QString& cliente = QStringLiteral("JOAO")) {
    Tela->ImOs->click();
    ClienteEscolhido = cliente;
    Tela->VerClienteClick();
    if (!placa.isEmpty()) {
      Tela->DbPlaca->setFocus();
      Digitar(placa);
      Tecla(Qt::Key_Return, QStringLiteral("\r"));
    }
    Tela->GravarClick();
    return Tela->EdNumero->text();
  }
  QString Ano() const { return kDiaDaOficina.toString(QStringLiteral("yy")); }
  QString T(const QString& sql) { return Valor(sql, Nome() + QStringLiteral("tmp")); }
  void PadroesDeVenda() { PadroesDeVendaDaOficina(); }
  // The fiscal edition on the emulated MP4000 and on the machine's day, with
  // the terminal's own tables its coupon reads (tax codes, payment forms, the
  // coupon's rows with the terminal's pending mark) and the order's lines
  // taxed "01"; the layer (null when the printer did not start).
  std::unique_ptr<TGrImpFiscal> EdicaoFiscal(TOficinaServico& t) {
    DiaDaEdicaoFiscal(*Proceda);
    Rede("update osdet set sittrib='01'");
    TConexao& local = Proceda->VarnelLocal;
    local.Executar(QStringLiteral("create table if not exists tributo (codigo varchar(3), codigofiscal varchar(5))"));
    local.Executar(QStringLiteral("insert into tributo (codigo,codigofiscal) values ('01','1700')"));
    local.Executar(QStringLiteral("create table if not exists formapag (descricao varchar(30), codigoformapagamento varchar(16))"));
    FormaNaImpressora(QStringLiteral("DINHEIRO"), QStringLiteral("Dinheiro"));
    local.Executar(QStringLiteral("create table if not exists configgrl (recno int auto_increment primary key, "
                                  "ultimavenda varchar(20), otm varchar(5))"));
    TGenericoDb().CriaLocCfBalcao(nullptr);
    t.BuscaClick();
    PrepararImpressoraDeTeste(QStringLiteral("Bematech - MP4000 TH FI"), Proceda->PastaPrograma());
    auto camada = std::make_unique<TGrImpFiscal>();
    GrImpFiscal = camada.get();
    ImpressoraFiscal = QStringLiteral("Bematech - MP4000 TH FI");
    if (!camada->InicializaImpressora()) {
      SairDaEdicaoFiscal();
      return nullptr;
    }
    return camada;
  }
  // The pre-dated tab (F3) of the payment dialog: 50,00 in cash due
  // tomorrow, the rest in one cheque a month on (the tab writes an entry
  // due today in the instalments' form).
  void EntradaECheque(TPagamentoVenda& p) {
    TeclaTeste(&p, Qt::Key_F3);
    const QDate hoje = QDate::currentDate();
    p.DataEntrada->setText(hoje.addDays(1).toString(QStringLiteral("dd/MM/yyyy")));
    p.Entrada->setText(QStringLiteral("50,00"));
    p.CbFormaEntrada->setText(QStringLiteral("DINHEIRO"));
    p.QtdeParcelas->setText(QStringLiteral("1"));
    p.Frequencia->setText(QStringLiteral("30"));
    p.DataContagem->setText(hoje.toString(QStringLiteral("dd/MM/yyyy")));
    p.CbFormaParcela->setText(QStringLiteral("CHEQUE"));
  }
  // The terminal's payment form `forma` with its code on the printer.
  void FormaNaImpressora(const QString& forma, const QString& codigo) {
    TConexao& local = Proceda->VarnelLocal;
    local.Executar(QStringLiteral("delete from formapag where descricao=") + TextoSql(forma));
    local.Executar(QStringLiteral("insert into formapag (descricao,codigoformapagamento) values (") + TextoSql(forma) +
                   QLatin1Char(',') + TextoSql(codigo) + QLatin1Char(')'));
  }
  void SairDaEdicaoFiscal() {
    ImpressoraFiscal.clear();
    GrImpFiscal = nullptr;
    EcfEmulada().UsarArquivo(QString());
  }
  // The order paid in cash through the payment dialog (F7, F8).
  void PagarAVista(TOficinaServico& t) {
    DefinirRoteiroModal([&](QDialog& d) {
      auto* p = qobject_cast<TPagamentoVenda*>(&d);
      if (!p) return 0;
      EXPECT_TRUE(p->SigaPagamentoClick()) << Roteiro.Textos().toStdString();
      EXPECT_TRUE(p->EnviarParaContasClick()) << Roteiro.Textos().toStdString();
      return 0;
    });
    t.ComoPagarClick();
    DefinirRoteiroModal(nullptr);
  }
  // The order's payment by keys: F5 from the header's date, the payment
  // dialog active and seen whole, `teclas` typed in it; true when the
  // dialog was accepted.
  bool PagarPeloTeclado(TOficinaServico& t, const std::function<void(TPagamentoVenda&)>& teclas) {
    bool aceito = false, abriu = false;
    DefinirRoteiroModal([&](QDialog& d) {
      auto* p = qobject_cast<TPagamentoVenda*>(&d);
      EXPECT_NE(p, nullptr);
      if (!p) return 0;
      abriu = true;
      Ativar(&d);
      oficinaConferirNaTela(&d);
      teclas(*p);
      aceito = p->result() == QDialog::Accepted;
      return 0;
    });
    Ativar(&t);
    t.DbData->setFocus();
    Tecla(Qt::Key_F5);
    DefinirRoteiroModal(nullptr);
    EXPECT_TRUE(abriu);
    return aceito;
  }
  // A saved order of JOAO with two products (30,00 and 70,00) and a service
  // (50,00), its total stored.
  QString OrdemComLinhas(const QString& vlDesconto1 = QStringLiteral("0"), const QString& vlDesconto2 = QStringLiteral("0")) {
    Rede("insert into estoque (codigo,empresa,descricao,unidade,saldo,tipoproduto,precovenda) values "
         "('P1','LOJA','FILTRO','UN',10,'Produto',30),('P2','LOJA','OLEO','UN',10,'Produto',70),"
         "('S1','LOJA','MAO DE OBRA','UN',0,'Serviço',50)");
    const QString numero = OrdemSalva(QString());
    Rede(QStringLiteral("insert into osdet (empresa,numero,maquina,codigo,descricao,detalhada,unidade,qtde,precovenda,"
                        "vldesconto,desconto,total,tipo) values ('LOJA','%1','01','P1','FILTRO','FILTRO','UN',1,30,%2,0,30-%2,'0'),"
                        "('LOJA','%1','01','P2','OLEO','OLEO','UN',1,70,%3,0,70-%3,'0'),"
                        "('LOJA','%1','01','S1','MAO DE OBRA','TROCA','UN',1,50,0,0,50,'0')")
             .arg(numero, vlDesconto1, vlDesconto2));
    Tela->Db().TotalizaOrdemServico(QStringLiteral("LOJA"), numero, QStringLiteral("0"), QStringLiteral("0"));
    Tela->BuscaClick();
    return numero;
  }

  // The order as stored, as its coupon must show it: its lines, its
  // discount, its total and what its instalments add up to.
  TVendaGuardada OrdemGuardada(const QString& numero) {
    TVendaGuardada g;
    for (const QString& v : V("select group_concat(round(total*100) order by recno) from osdet where numero='" + numero + "'")
                                .split(QLatin1Char(','), Qt::SkipEmptyParts))
      g.Itens << v.toLongLong();
    g.Desconto = V("select round(descontototal*100) from os where numero='" + numero + "'").toLongLong();
    g.Total = V("select round(total*100) from os where numero='" + numero + "'").toLongLong();
    g.Caixa = V("select round(sum(valororiginal)*100) from recpag where documento like '" + numero + "%'").toLongLong();
    return g;
  }

  QPointer<TOficinaServico> Tela;
  QStringList Chamadas, Produtos, Liberacoes;
  QString ClienteEscolhido = QStringLiteral("JOAO");
  bool Liberar = true;

private:
  QStringList m_sessao;
  std::function<QDateTime()> m_relogio;
  decltype(ServicosVizinhos::ChamarModulo) m_chamar;
  decltype(ServicosVizinhos::PesquisaCombo) m_combo;
  decltype(ServicosVizinhos::LiberacaoAutorizacao) m_liberar;
};


TEST_F(OficinaServicoTeste, ConfiguracaoDaTela) {
  Rede(QStringLiteral("update configoficina set TipoImpressaoOficina='Serviço Aberto\\r\\n\\r\\nOrdem de Serviço ( Bobina )'"));
  Rede("insert into impressaotipo (modulo,ativo,tituloformulario) values ('oficina','S','Minha Nota'),"
       "('oficina','N','Velha'),('venda','S','Outra')");
  TPainelMensageiroTeste mensageiro;
  // The window the screen is opened from (the main menu's stand-in).
  QWidget menu;
  menu.setObjectName(QStringLiteral("MenuPrincipal"));
  menu.show();
  Ativar(&menu);
  TOficinaServico* t = Abrir();
  // The messenger's panel is put away while the order screen is open and
  // comes back when it closes, the keys with the menu.
  EXPECT_FALSE(mensageiro.isVisible());
  QStringList principal, bobina;
  for (int i = 0; i < t->TipoImpressao->count(); ++i) principal << t->TipoImpressao->item(i)->text();
  for (int i = 0; i < t->TipoImpressaoBobina->count(); ++i) bobina << t->TipoImpressaoBobina->item(i)->text();
  EXPECT_EQ(principal, (QStringList{QStringLiteral("Serviço Aberto"), QStringLiteral("Minha Nota")}));
  EXPECT_EQ(bobina, QStringList{QStringLiteral("Ordem de Serviço ( Bobina )")});
  EXPECT_TRUE(t->windowTitle().startsWith(QStringLiteral("Automação de Oficina / Assistência Técnica - Ordem de Serviço [ Versão: ")));
  EXPECT_TRUE(t->DbPlaca->isVisible());
  EXPECT_TRUE(t->DbKm->isVisible());
  t->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(mensageiro.isVisible());
  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::activeWindow(), &menu);
  menu.close();

  // Without the plate group the header ends 5 pixels below the defect; a
  // printer workshop has no Km.
  Opcoes({"visiveldefeitoreclamado"});
  Rede("update configoficina set tipooficina='IMPRESSORA'");
  t = Abrir();
  QCoreApplication::processEvents();
  EXPECT_FALSE(t->DbPlaca->isVisible());
  EXPECT_FALSE(t->ImTipoOficina->isVisible());
  EXPECT_FALSE(t->DbKm->isVisible());
  EXPECT_EQ(t->PnBack->height(), t->DbDefeitoReclamado->y() + t->DbDefeitoReclamado->height() + 5);
}

TEST_F(OficinaServicoTeste, NovosDocumentosENumeros) {
  TOficinaServico* t = Abrir();
  t->ImOs->click();
  EXPECT_EQ(t->EdNumero->text(), "OS-00000001/" + Ano());
  EXPECT_TRUE(t->EdNumero->isReadOnly());
  EXPECT_EQ(QApplication::focusWidget(), t->DbSituacao);
  Tecla(Qt::Key_F3);  // the customer's account
  EXPECT_EQ(t->DbNomeCliente->text(), "JOAO");
  t->GravarClick();
  EXPECT_EQ(V("select concat(numero,'|',numeropaf,'|',tipo,'|',cliente) from os"),
            "OS-00000001/" + Ano() + "|DAV0000000001|0|JOAO")
      << Roteiro.Textos().toStdString();
  // A document given up takes no number.
  t->ImOs->click();
  EXPECT_EQ(t->EdNumero->text(), "OS-00000002/" + Ano());
  t->CancelarClick(true);
  t->ImOr->click();
  EXPECT_EQ(t->EdNumero->text(), "OR-00000001/" + Ano());
  t->VerClienteClick();
  t->GravarClick();
  EXPECT_EQ(V("select concat(numero,'|',coalesce(numeropaf,''),'|',tipo) from os where tipo='3'"), "OR-00000001/" + Ano() + "||3");
  t->ImOs->click();
  EXPECT_EQ(t->EdNumero->text(), "OS-00000002/" + Ano());
  // A number typed opens its document.
  t->CancelarClick(true);
  t->EdNumero->setFocus();
  DigitarEnter("OS-00000001/" + Ano());
  EXPECT_EQ(t->Db().Os.Texto(QStringLiteral("numero")), "OS-00000001/" + Ano());
  EXPECT_EQ(t->DbNomeCliente->text(), "JOAO");
  EXPECT_EQ(Focado(), t->DbSituacao);
}

TEST_F(OficinaServicoTeste, PlacaAbertaSugestaoERegistro) {
  Rede("insert into veiculos (placa,cliente) values ('ABC1234','MARIA'),('17','MARIA'),('9','JOAO')");
  Rede("insert into os (empresa,numero,tipo,placa,cliente) values ('LOJA','OS-00000077/26','0','ABC1234','MARIA')");
  EXPECT_EQ(TOficinaDados(Proceda->VarnelRede).MaiorPlacaNumerica(), 17);
  TOficinaServico* t = Abrir();
  // A plate with a document still open is refused, naming it.
  t->ImOs->click();
  t->DbPlaca->setFocus();
  EXPECT_FALSE(t->DbPlaca->isReadOnly());
  Digitar(QStringLiteral("ABC1234"));
  Tecla(Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("[Placa=ABC1234] já tem OS/Orçamento aberto =(OS-00000077/26)")))
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select count(*) from os"), "1");
  // Special characters are refused.
  Roteiro.Limpar();
  t->DbPlaca->clear();
  Tecla(Qt::Key_Minus, QStringLiteral("-"));
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("não são permitidos caracteres especiais")));
  EXPECT_EQ(t->DbPlaca->text(), QString());
  // The suggestion: the largest numeric plate plus one, in the register.
  Roteiro.Responder(QStringLiteral("SIM"));
  int registros = 0;
  DefinirRoteiroModal([&](QDialog& d) {
    auto* lista = qobject_cast<TListaVeiculos*>(&d);
    EXPECT_NE(lista, nullptr);
    ++registros;
    Ativar(&d);
    EXPECT_EQ(lista->DbgVeiculo->item(lista->DbgVeiculo->currentRow(), 0)->text(), "18");
    // The owner typed in its column, then Enter to the last column saves.
    lista->DbgVeiculo->setFocus();
    lista->DbgVeiculo->setCurrentCell(lista->DbgVeiculo->currentRow(), 5);
    Digitar(QStringLiteral("JOAO"));
    for (int i = 0; i < 4 && d.isVisible(); ++i) Tecla(Qt::Key_Return, QStringLiteral("\r"));
    return 0;
  });
  t->SugestaoPlacaClick();
  EXPECT_EQ(registros, 1);
  EXPECT_EQ(V("select cliente from veiculos where placa='18'"), "JOAO") << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select concat(placa,'|',cliente) from os where numero like 'OS-00000001%'"), "18|JOAO");
  // A saved document's plate is read-only.
  t->DbPlaca->setFocus();
  EXPECT_TRUE(t->DbPlaca->isReadOnly());
  DefinirRoteiroModal(nullptr);
  Rede("delete from veiculos where placa='18'");
  Rede("delete from veiculos where placa in ('17','9')");
  EXPECT_EQ(TOficinaDados(Proceda->VarnelRede).MaiorPlacaNumerica(), 0);
}

TEST_F(OficinaServicoTeste, PlacaDigitadaCriaVeiculoETrocaDePlaca) {
  Rede("insert into veiculos (placa,cliente) values ('BBB2222','MARIA')");
  TOficinaServico* t = Abrir();
  t->ImOs->click();
  t->VerClienteClick();
  // An unregistered plate: the register opens on a new row for it.
  Roteiro.Responder(QStringLiteral("SIM"));
  DefinirRoteiroModal([&](QDialog& d) {
    auto* lista = qobject_cast<TListaVeiculos*>(&d);
    Ativar(&d);
    EXPECT_EQ(lista->Veiculos.Texto(QStringLiteral("placa")), "AAA1111");
    EXPECT_EQ(lista->Veiculos.Texto(QStringLiteral("cliente")), "JOAO");
    EXPECT_TRUE(lista->SalvarClick()) << Roteiro.Textos().toStdString();
    return 0;
  });
  t->DbPlaca->setFocus();
  Digitar(QStringLiteral("AAA1111"));
  Tecla(Qt::Key_Return, QStringLiteral("\r"));
  DefinirRoteiroModal(nullptr);
  const QString numero = t->EdNumero->text();
  EXPECT_EQ(V("select concat(placa,'|',cliente) from os"), "AAA1111|JOAO") << Roteiro.Textos().toStdString();
  // The plate changed to another customer's: refused.
  Roteiro.Limpar();
  t->ImAlterarPlacaClick();
  ASSERT_TRUE(t->PnAlterarPlaca->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), t->EdNovaPlaca);
  DigitarEnter(QStringLiteral("BBB2222"));
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("é [MARIA]"))) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select placa from os"), "AAA1111");
  // To a plate not registered: the vehicle and the document renamed.
  t->EdNovaPlaca->clear();
  DigitarEnter(QStringLiteral("CCC3333"));
  EXPECT_FALSE(t->PnAlterarPlaca->isVisible());
  EXPECT_EQ(V("select placa from os"), "CCC3333");
  EXPECT_EQ(V("select group_concat(placa order by placa) from veiculos"), "BBB2222,CCC3333");
  EXPECT_EQ(t->DbPlaca->text(), "CCC3333");
  EXPECT_EQ(t->EdNumero->text(), numero);
}

TEST_F(OficinaServicoTeste, DuasEstacoesAbremAMesmaPlaca) {
  // Two terminals save a new document for one plate at the same moment, each
  // drawing its number from the counter inside the write and run again whole
  // on a conflict, as the window's save is: one document, the other terminal
  // refused by its insert's own statement. On one server the second waits on
  // the first's counter row and is refused; on a cluster's two nodes both
  // writes hold the counter row, so the one that commits second is aborted
  // and, run again, refused.
  const auto campos = [](TConexao& conexao) {
    TNumerador numerador(conexao);
    numerador.Ano = QStringLiteral("26");
    return TEscritaOficina::Campos{
        {QStringLiteral("empresa"), QStringLiteral("LOJA")},
        {QStringLiteral("numero"), numerador.Proximo(QStringLiteral("LOJA"), QStringLiteral("OS"), QStringLiteral("os"))},
        {QStringLiteral("tipo"), QStringLiteral("0")},
        {QStringLiteral("placa"), QStringLiteral("ZZZ0001")}};
  };
  std::atomic<qint64> segunda{-1};
  std::atomic<bool> abriu{false};
  QString erroDaSegunda;
  const TConexao& rede = Proceda->VarnelRede;
  qint64 primeira = -1;
  {
    // Joined on every way out of this block, a failed check included.
    std::jthread outra([&] {
      TConexao c;
      c.CopiarDe(rede);
      while (!abriu) std::this_thread::yield();
      try {
        segunda = RepetirNaOutraEstacao(c, [&c, &campos] {
          c.Executar(QStringLiteral("start transaction"));
          const TEscritaOficina::Campos linha = campos(c);
          TConsulta q(&c);
          q.SetSQL(QStringLiteral(
              "insert into os (empresa,numero,tipo,placa) select :empresa,:numero,:tipo,:placa from dual "
              "where not exists (select 1 from os where placa=:placa and conclusaoservico is null)"));
          for (const auto& [nome, valor] : linha) q.ParamByName(nome) = valor;
          const qint64 n = qint64(q.ExecSQL());
          c.Executar(n > 0 ? QStringLiteral("commit") : QStringLiteral("rollback"));
          return n;
        });
      } catch (const ErroBanco& e) {
        erroDaSegunda = e.Mensagem;
      }
    });
    // The other terminal is let go on every way out, a failed write included.
    struct Soltar {
      std::atomic<bool>& abriu;
      ~Soltar() { abriu = true; }
    } solta{abriu};
    int tentativa = 0;
    primeira = RepetirEscrita([&](EscritaRede& escrita) -> qint64 {
      TRotinasMovimento r(escrita, QDate(2026, 12, 14), QStringLiteral("01"));
      const qint64 id = TEscritaOficina(r).InserirCabecalho(campos(escrita.Conexao()), true);
      if (tentativa++ == 0) {
        // The other terminal writes while this one's insert is open: on one
        // server it waits on this one's row before it commits.
        abriu = true;
        for (int i = 0; i < 2000 && segunda < 0; ++i) {
          if (V("select count(*) from information_schema.innodb_trx where trx_state='LOCK WAIT'") != "0") break;
          std::this_thread::yield();
        }
      }
      if (id == 0) escrita.Desistir();
      return id;
    });
  }
  ASSERT_GE(segunda, 0) << erroDaSegunda.toStdString();
  EXPECT_NE(primeira > 0, segunda > 0) << primeira << " " << segunda;
  EXPECT_EQ(V("select count(*) from os where placa='ZZZ0001' and conclusaoservico is null"), "1");
  if (V("select @@wsrep_on") != "1") {
    // One server: the first to open is the one that keeps the plate.
    EXPECT_GT(primeira, 0);
    EXPECT_EQ(segunda, 0);
  }
}

// Two stations on one service order: a column the other saved stays beside
// the one saved here; one both changed is refused with what is stored,
// nothing written and the order still in edit, and the next save writes
// what was typed here.
TEST_F(OficinaServicoTeste, DuasEstacoesNaMesmaOrdem) {
  TOficinaServico* t = Abrir();
  OrdemSalva(QString());
  ASSERT_EQ(V("select count(*) from os"), "1") << Roteiro.Textos().toStdString();
  TConexao outra;
  outra.Database = Nome();
  AbrirNoMesmoServidor(outra, Proceda->VarnelRede);
  const QString linha = QStringLiteral("select concat_ws('|',defeitoreclamado,tiposervico) from os");
  TRegistroEditavel& os = t->Db().Os;
  ASSERT_TRUE(os.DefinirValor(QStringLiteral("defeitoreclamado"), QStringLiteral("BARULHO")));
  outra.Executar(QStringLiteral("update os set tiposervico='REVISAO'"));
  t->GravarClick();
  EXPECT_FALSE(os.Editando()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V(linha), "BARULHO|REVISAO");

  ASSERT_TRUE(os.DefinirValor(QStringLiteral("defeitoreclamado"), QStringLiteral("PNEU")));
  outra.Executar(QStringLiteral("update os set defeitoreclamado='FREIO'"));
  Roteiro.Limpar();
  t->GravarClick();
  EXPECT_TRUE(Roteiro.Mostrou(
      QStringLiteral("o registro foi alterado em outra estação enquanto você o editava: defeitoreclamado [FREIO]")))
      << Roteiro.Textos().toStdString();
  EXPECT_TRUE(os.Editando());
  EXPECT_EQ(V(linha), "FREIO|REVISAO");
  t->GravarClick();
  EXPECT_FALSE(os.Editando()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V(linha), "PNEU|REVISAO");
}

TEST_F(OficinaServicoTeste, CancelarEExcluir) {
  TOficinaServico* t = Abrir();
  const QString numero = OrdemSalva(QString());
  ASSERT_EQ(V("select count(*) from os"), "1") << Roteiro.Textos().toStdString();
  // Nothing pending: the keyboard shows nothing, the button says so.
  t->DbData->setFocus();
  Roteiro.Limpar();
  Tecla(Qt::Key_C, QString(), Qt::AltModifier);
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
  t->ImCancelar->click();
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral(", não existe alterações pendentes para serem canceladas !!!")));
  // F6, F7, F10 and F12 never reach the field; Alt+S saves only while offered.
  t->DbData->setFocus();
  const QString data = t->DbData->text();
  for (int f : {Qt::Key_F6, Qt::Key_F7, Qt::Key_F10, Qt::Key_F12}) Tecla(f);
  EXPECT_EQ(t->DbData->text(), data);
  // Without the right: a release and the question; refused release: nothing.
  Direitos({"aeivercliente", "oficinaordemservicoincluir"});
  t->DefineDireitos();
  Liberar = false;
  Roteiro.Limpar();
  Tecla(Qt::Key_F4);
  EXPECT_EQ(Liberacoes, QStringList{QStringLiteral("Autorização para Excluir|oficinaordemservicoexcluir")});
  EXPECT_EQ(V("select count(*) from os"), "1");
  Liberar = true;
  Roteiro.Responder(QStringLiteral("SIM"));
  Roteiro.Responder(QStringLiteral("SIM"));
  Tecla(Qt::Key_F4);
  EXPECT_TRUE(Roteiro.Mostrou(", deseja realmente excluir [ " + numero + " ] ? ")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select count(*) from os"), "0");
  // The PAF edition deletes none.
  Direitos({"aeivercliente", "oficinaordemservicoincluir", "oficinaordemservicoexcluir"});
  t->DefineDireitos();
  OrdemSalva(QString());
  Proceda->VersaoEspecial.Text = QStringLiteral("PAF");
  Roteiro.Limpar();
  t->DbData->setFocus();
  Tecla(Qt::Key_F4);
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("não é permitido excluir totalmente a DAV-OS")));
  EXPECT_EQ(V("select count(*) from os"), "1");
  Proceda->VersaoEspecial.Text.clear();
  // With the right: at once (after the module's own confirmation).
  Liberacoes.clear();
  Roteiro.Responder(QStringLiteral("SIM"));
  Tecla(Qt::Key_F4);
  EXPECT_TRUE(Liberacoes.isEmpty());
  EXPECT_EQ(V("select count(*) from os"), "0") << Roteiro.Textos().toStdString();
}

TEST_F(OficinaServicoTeste, GradeDeItensEPrecos) {
  Rede("insert into estoque (codigo,empresa,descricao,unidade,saldo,tipoproduto,precovenda,precorevenda,precopromocao,"
       "precopromocaorevenda) values ('P1','LOJA','FILTRO','UN',10,'Produto',20,18,15,14),"
       "('P2','LOJA','OLEO','UN',10,'Produto',30,0,0,0)");
  TOficinaServico* t = Abrir();
  OrdemSalva(QString());
  t->DbgVenda->setFocus();
  EXPECT_EQ(t->DbgVenda->currentColumn() < 0 ? 1 : 1, 1);
  Tecla(Qt::Key_Insert);
  ASSERT_TRUE(t->Db().OsDetalhe.Novo()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(t->CampoDaColuna(t->DbgVenda->currentColumn()), "descricao");
  const int linhas = t->DbgVenda->rowCount();
  Tecla(Qt::Key_Down);
  EXPECT_EQ(t->DbgVenda->rowCount(), linhas);
  // Enter on an empty description gives the line up.
  Tecla(Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_FALSE(t->Db().OsDetalhe.Editando());
  EXPECT_EQ(QApplication::focusWidget(), t->DbData);
  // A line by F2 with a tier chosen: tiers 1 and 3 on, "2" and "4" leave the price.
  VisivelPrecoVenda = VisivelPrecoPromocao = true;
  NomePrecoVenda = QStringLiteral("Venda");
  NomePrecoPromocao = QStringLiteral("Promoção");
  t->DbgVenda->setFocus();
  Tecla(Qt::Key_Insert);
  Produtos = {QStringLiteral("P1")};
  Tecla(Qt::Key_F2);
  ASSERT_TRUE(t->PnEscolherPreco->isVisible()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(t->PrecoVenda->text(), "1 - Venda = 20,00");
  EXPECT_EQ(t->PrecoRevenda->text(), QString());
  EXPECT_EQ(t->PrecoPromocaoVenda->text(), "3 - Promoção = 15,00");
  const double antes = t->Db().OsDetalhe.Numero(QStringLiteral("precovenda"));
  Tecla(Qt::Key_2, QStringLiteral("2"));
  EXPECT_FALSE(t->PnEscolherPreco->isVisible());
  EXPECT_DOUBLE_EQ(t->Db().OsDetalhe.Numero(QStringLiteral("precovenda")), antes);
  t->EscolherPreco();
  Tecla(Qt::Key_4, QStringLiteral("4"));
  EXPECT_DOUBLE_EQ(t->Db().OsDetalhe.Numero(QStringLiteral("precovenda")), antes);
  t->EscolherPreco();
  Tecla(Qt::Key_3, QStringLiteral("3"));
  EXPECT_DOUBLE_EQ(t->Db().OsDetalhe.Numero(QStringLiteral("precovenda")), 15);
  EXPECT_EQ(t->CampoDaColuna(t->DbgVenda->currentColumn()), "qtde");
  // A service end needs its start.
  Roteiro.Limpar();
  t->DbFimDblClick();
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("não é possível concluir o serviço sem antes ter colocado a data do início")));
  EXPECT_TRUE(t->Db().OsDetalhe.Texto(QStringLiteral("terminoservico")).isEmpty());
  t->DbInicioDblClick();
  t->DbFimDblClick();
  EXPECT_FALSE(t->Db().OsDetalhe.Texto(QStringLiteral("terminoservico")).isEmpty());
  t->Db().OsDetalhe.DefinirTexto(QStringLiteral("qtde"), QStringLiteral("1"));
  ASSERT_TRUE(t->Db().GravarLinha()) << Roteiro.Textos().toStdString();
  t->MostrarItens();
  // F3 on a saved line's description adds the product as a further line.
  t->DbgVenda->setFocus();
  t->DbgVenda->setCurrentCell(0, t->ColunaDoCampo(QStringLiteral("descricao")));
  Produtos = {QStringLiteral("P2")};
  Tecla(Qt::Key_F3);
  EXPECT_TRUE(t->Db().OsDetalhe.Novo());
  EXPECT_EQ(t->Db().OsDetalhe.Texto(QStringLiteral("codigo")), "P2");
  t->Db().OsDetalhe.DefinirTexto(QStringLiteral("qtde"), QStringLiteral("2"));
  ASSERT_TRUE(t->Db().GravarLinha()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select group_concat(codigo order by recno) from osdet"), "P1,P2");
  // A quote's grid starts on the code.
  t->ImOr->click();
  t->VerClienteClick();
  t->GravarClick();
  t->DbgVenda->setFocus();
  Tecla(Qt::Key_Insert);
  EXPECT_EQ(t->CampoDaColuna(t->DbgVenda->currentColumn()), "codigo");
}

// The order's discount stored while another station posts a line on the
// same order, after the total's sum was read and before the total is
// written: that line waits for this write, and the order's total is then
// its lines' less the discount, both stations' (before, the other
// station's line committed at once and the total written left it out).
TEST_F(OficinaServicoTeste, LinhaDeOutraEstacaoDuranteOTotalEntraNele) {
  Abrir();
  const QString numero = OrdemComLinhas();
  ASSERT_EQ(V("select total from os where numero='" + numero + "'").toDouble(), 150);
  TOutraEstacao outra(Proceda->VarnelRede);
  ASSERT_FALSE(HasFatalFailure());
  outra.EnviarAntesDe("update os set total=",
                      {"insert into osdet (empresa,numero,maquina,codigo,descricao,unidade,qtde,precovenda,total,tipo) "
                       "values ('LOJA','" +
                           numero + "','02','P1','FILTRO','UN',1,30,30,'0')",
                       "update os set total=total+30 where numero='" + numero + "' and empresa='LOJA'"});
  EXPECT_TRUE(
      Tela->Db().TotalizaOrdemServico(QStringLiteral("LOJA"), numero, QStringLiteral("10"), QStringLiteral("0")));
  ASSERT_TRUE(outra.Concluiu());
  EXPECT_EQ(V("select sum(total) from osdet where numero='" + numero + "'").toDouble(), 180);
  EXPECT_EQ(V("select concat_ws('|',total,descontototal) from os where numero='" + numero + "'"), "170.0000|10.0000");
}

// A line edited while another station edits the same line, after this
// write took the line's share of the total and before it stores the line:
// that station waits for this write and moves the total from what this one
// stored, and the order's total is its lines' (before, the share taken away
// was the one that station had replaced, and the total drifted by it). A
// line another station edited after this screen read it moves the stock
// from the quantity stored (before, from the screen's, and the stock drifted
// by the difference); one it deleted gives nothing back when removed here.
TEST_F(OficinaServicoTeste, MesmaLinhaDeOutraEstacaoNaoDesviaTotalNemEstoque) {
  Abrir();
  const QString numero = OrdemComLinhas();
  TRegistroEditavel& l = Tela->Db().OsDetalhe;
  const auto recnoDe = [&](const char* codigo) {
    return V("select recno from osdet where codigo='" + QString::fromLatin1(codigo) + "' and numero='" + numero + "'");
  };
  const auto editar = [&](const char* codigo, const char* qtde) {
    ASSERT_TRUE(l.IrPara(recnoDe(codigo).toLongLong()));
    Tela->MostrarItens();
    l.DefinirTexto(QStringLiteral("qtde"), QString::fromLatin1(qtde));
  };
  const QString somaDasLinhas = "select sum(total) from osdet where numero='" + numero + "'";
  const QString totalDaOrdem = "select total from os where numero='" + numero + "'";
  const QString recno = recnoDe("P2");
  editar("P2", "2");
  {
    TOutraEstacao outra(Proceda->VarnelRede);
    ASSERT_FALSE(HasFatalFailure());
    outra.EnviarAntesDe("update osdet set",
                        {"set @antes=(select total from osdet where recno=" + recno + " for update)",
                         "update osdet set qtde=3,total=210 where recno=" + recno,
                         "update os set total=total+210-@antes where numero='" + numero + "' and empresa='LOJA'"});
    EXPECT_TRUE(Tela->Db().GravarLinha()) << Roteiro.Textos().toStdString();
    ASSERT_TRUE(outra.Concluiu());
  }
  EXPECT_EQ(V(somaDasLinhas).toDouble(), 290);
  EXPECT_EQ(V(totalDaOrdem).toDouble(), 290);

  // The FILTRO line taken to 3 by another station (its stock moved) after
  // this screen read it at 1; taken to 2 here: the stock holds 2 out.
  Tela->BuscaClick();
  editar("P1", "2");
  Rede("update osdet set qtde=3,total=90 where recno=" + recnoDe("P1"));
  Rede("update os set total=total+60 where numero='" + numero + "'");
  Rede("update estoque set saldo=saldo-2 where codigo='P1'");
  EXPECT_TRUE(Tela->Db().GravarLinha()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select saldo from estoque where codigo='P1'").toDouble(), 9);
  EXPECT_EQ(V(totalDaOrdem).toDouble(), V(somaDasLinhas).toDouble());

  // Deleted by another station (its stock given back) after this screen
  // read it: removed here, nothing more comes back.
  Tela->BuscaClick();
  ASSERT_TRUE(l.IrPara(recnoDe("P1").toLongLong()));
  const double saldo = V("select saldo from estoque where codigo='P1'").toDouble();
  Rede("delete from osdet where recno=" + recnoDe("P1"));
  Rede("update os set total=total-60 where numero='" + numero + "'");
  Rede("update estoque set saldo=saldo+2 where codigo='P1'");
  EXPECT_TRUE(Tela->Db().ExcluirLinha()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select saldo from estoque where codigo='P1'").toDouble(), saldo + 2);
  EXPECT_EQ(V(totalDaOrdem).toDouble(), V(somaDasLinhas).toDouble());
}

// The grid shows the order's lines as they are held after each change
// that rewrites only its own row (a line posted, a line edited in the
// middle) and after those that read every line again (a deletion, the
// lines sorted by a title).
TEST_F(OficinaServicoTeste, GradeSegueAsLinhasGuardadas) {
  Rede("insert into estoque (codigo,empresa,descricao,unidade,saldo,tipoproduto,precovenda) values "
       "('P1','LOJA','FILTRO','UN',10,'Produto',20),('P2','LOJA','OLEO','UN',10,'Produto',30),"
       "('P3','LOJA','VELA','UN',10,'Produto',5)");
  TOficinaServico* t = Abrir();
  OrdemSalva(QString());
  TRegistroEditavel& l = t->Db().OsDetalhe;
  const auto coluna = [&](const char* campo) {
    QStringList textos;
    const int k = t->ColunaDoCampo(QString::fromLatin1(campo));
    for (int n = 0; n < t->DbgVenda->rowCount(); ++n)
      textos << (t->DbgVenda->item(n, k) ? t->DbgVenda->item(n, k)->text() : QStringLiteral("?"));
    return textos.join(QLatin1Char(' '));
  };
  const auto postar = [&](const char* codigo, const char* qtde) {
    t->DbgVenda->setFocus();
    t->IncluirClick();
    l.DefinirTexto(QStringLiteral("codigo"), QString::fromLatin1(codigo));
    l.DefinirTexto(QStringLiteral("qtde"), QString::fromLatin1(qtde));
    ASSERT_TRUE(t->Db().GravarLinha()) << Roteiro.Textos().toStdString();
    t->MostrarItens();
  };
  postar("P1", "1");
  postar("P2", "2");
  postar("P3", "3");
  EXPECT_EQ(coluna("codigo"), "P1 P2 P3");
  EXPECT_EQ(coluna("total"), "20,00 60,00 15,00");
  // The middle line edited: its row shows the new quantity and total.
  ASSERT_TRUE(l.IrPara(V("select recno from osdet where codigo='P2'").toLongLong()));
  t->MostrarItens();
  l.DefinirTexto(QStringLiteral("qtde"), QStringLiteral("4"));
  t->MostrarItens();
  EXPECT_EQ(coluna("qtde"), "1,000 4,000 3,000");
  ASSERT_TRUE(t->Db().GravarLinha()) << Roteiro.Textos().toStdString();
  t->MostrarItens();
  EXPECT_EQ(coluna("total"), "20,00 120,00 15,00");
  // A new line typed, then given up: its row leaves the grid.
  t->IncluirClick();
  EXPECT_EQ(t->DbgVenda->rowCount(), 4);
  l.Cancelar();
  t->MostrarItens();
  EXPECT_EQ(coluna("codigo"), "P1 P2 P3");
  // The first line removed.
  ASSERT_TRUE(l.IrPara(V("select recno from osdet where codigo='P1'").toLongLong()));
  ASSERT_TRUE(t->Db().ExcluirLinha()) << Roteiro.Textos().toStdString();
  t->MostrarItens();
  EXPECT_EQ(coluna("codigo"), "P2 P3");
  EXPECT_EQ(coluna("total"), "120,00 15,00");
  // Sorted by the total's title, then a line posted after the sort.
  t->DbgVendaTitleClick(t->ColunaDoCampo(QStringLiteral("total")));
  t->MostrarItens();
  EXPECT_EQ(coluna("codigo"), "P3 P2");
  postar("P1", "1");
  EXPECT_EQ(V("select group_concat(codigo order by recno) from osdet"), "P2,P3,P1");
  EXPECT_EQ(coluna("codigo"), "P3 P1 P2");
  EXPECT_EQ(coluna("total"), "15,00 20,00 120,00");
}

TEST_F(OficinaServicoTeste, RegistroDeVeiculos) {
  // A plate handed over lower case and without owner: refused until one is given.
  auto* lista = new TListaVeiculos;
  lista->MostraVeiculo(QStringLiteral("abc-1"), QString(), false, false, QStringLiteral("LOJA"), false);
  Ativar(lista);
  EXPECT_EQ(lista->DbgVeiculo->item(lista->DbgVeiculo->currentRow(), 0)->text(), "abc-1");
  EXPECT_FALSE(lista->SalvarClick());
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("O Cliente não pode Ficar em Branco !!!")));
  lista->DbgVeiculo->setFocus();
  lista->DbgVeiculo->setCurrentCell(lista->DbgVeiculo->currentRow(), 5);
  DigitarEnter(QStringLiteral("joao"));
  QCoreApplication::processEvents();  // the cell typed is applied once its editor closed
  EXPECT_TRUE(lista->SalvarClick()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select concat(placa,'|',cliente,'|',data) from veiculos"),
            "ABC-1|JOAO|" + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
  // A hyphen typed into the plate is refused unless allowed.
  Roteiro.Limpar();
  lista->IncluirClick();
  Digitar(QStringLiteral("X-1"));
  Tecla(Qt::Key_Tab);
  QCoreApplication::processEvents();
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral(", Não são permitidos caracteres Especiais neste Campo !!!")));
  EXPECT_EQ(lista->Veiculos.Texto(QStringLiteral("placa")), "X1");
  lista->CancelarClick();
  lista->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  // A plate renamed on a row two documents use changes both (and the fuel movements).
  Rede("insert into veiculos (placa,cliente) values ('AAA1111','JOAO')");
  Rede("insert into os (empresa,numero,tipo,placa,cliente) values ('LOJA','OS-1','0','AAA1111','JOAO'),"
       "('LOJA','OS-2','0','AAA1111','JOAO')");
  Rede("insert into moviment (placa) values ('AAA1111')");
  lista = new TListaVeiculos;
  lista->MostraVeiculo(QString(), QString(), false, false, QStringLiteral("LOJA"), false);
  Ativar(lista);
  lista->DbgVeiculo->setFocus();
  lista->DbgVeiculo->setCurrentCell(1, 0);  // ordered by plate: ABC-1, AAA1111? (AAA sorts first)
  for (int i = 0; i < lista->DbgVeiculo->rowCount(); ++i)
    if (lista->DbgVeiculo->item(i, 0)->text() == "AAA1111") lista->DbgVeiculo->setCurrentCell(i, 0);
  // Deleting a plate in use is refused with the document.
  Roteiro.Limpar();
  lista->ExcluirClick();
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("está sendo usado no Documento [OS-1]"))) << Roteiro.Textos().toStdString();
  Roteiro.Responder(QStringLiteral("SIM"));  // "Deseja Realmente Alterar o Arquivo ?"
  Digitar(QStringLiteral("BBB2222"));
  Tecla(Qt::Key_Return, QStringLiteral("\r"));
  QCoreApplication::processEvents();
  EXPECT_TRUE(lista->SalvarClick()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select group_concat(placa) from os"), "BBB2222,BBB2222");
  EXPECT_EQ(V("select placa from moviment"), "BBB2222");
  EXPECT_EQ(V("select count(*) from veiculos where placa='AAA1111'"), "0");
  // A duplicate plate is refused.
  Roteiro.Limpar();
  lista->IncluirClick();
  Digitar(QStringLiteral("BBB2222"));
  Tecla(Qt::Key_Return, QStringLiteral("\r"));
  QCoreApplication::processEvents();
  lista->Veiculos.DefinirValor(QStringLiteral("cliente"), QStringLiteral("JOAO"));
  EXPECT_FALSE(lista->SalvarClick());
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral(", já existe [BBB2222] não é possível duplicar !!!")));
  // The filter by customer.
  lista->CancelarClick();
  lista->FiltroClick();
  lista->EdCliente->setText(QStringLiteral("JO"));
  lista->SigaFiltroClick();
  EXPECT_EQ(TListaVeiculos::DescricaoFiltro(), "Todo o Arquivo(Cliente=JO)");
  EXPECT_EQ(lista->Veiculos.Quantidade(), 2);
  lista->close();
}

// Two stations on one vehicle: this one changes its contract number in the
// register while the other, on a connection of its own, saves another
// column: both kept. Both change the contract: this one's save is refused
// with what is stored, nothing written and the vehicle still in edit, and
// the next save writes what was typed here.
TEST_F(OficinaServicoTeste, DuasEstacoesNoMesmoVeiculo) {
  Rede("insert into veiculos (placa,cliente) values ('AAA1111','JOAO')");
  TConexao outra;
  outra.Database = Nome();
  AbrirNoMesmoServidor(outra, Proceda->VarnelRede);
  auto* lista = new TListaVeiculos;
  lista->MostraVeiculo(QString(), QString(), false, false, QStringLiteral("LOJA"), false);
  Ativar(lista);
  const QString linha = QStringLiteral("select concat_ws('|',contratonumero,descricao) from veiculos");
  const auto contrato = [&](const QString& numero) {
    Roteiro.Responder(QStringLiteral("SIM"));  // "Deseja Realmente Alterar o Arquivo ?"
    ASSERT_TRUE(lista->Veiculos.Editar());
    lista->DbContratoNumero->setText(numero);
  };
  contrato(QStringLiteral("C-1"));
  ASSERT_FALSE(HasFatalFailure());
  outra.Executar(QStringLiteral("update veiculos set descricao='PRATA'"));
  EXPECT_TRUE(lista->SalvarClick()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V(linha), "C-1|PRATA");

  contrato(QStringLiteral("C-2"));
  ASSERT_FALSE(HasFatalFailure());
  outra.Executar(QStringLiteral("update veiculos set contratonumero='C-9'"));
  Roteiro.Limpar();
  EXPECT_FALSE(lista->SalvarClick());
  EXPECT_TRUE(Roteiro.Mostrou(
      QStringLiteral("o registro foi alterado em outra estação enquanto você o editava: contratonumero [C-9]")))
      << Roteiro.Textos().toStdString();
  EXPECT_TRUE(lista->Veiculos.Editando());
  EXPECT_EQ(V(linha), "C-9|PRATA");
  EXPECT_TRUE(lista->SalvarClick()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V(linha), "C-2|PRATA");
  lista->close();
}

// A row's cells typed without waiting for the window: on a busy machine the
// keys come in faster than the program's queued work runs, all of them in one
// go or with a round or two of that work between two keys. Each cell keeps
// what was typed in it, and Enter walks on to the next.
TEST_F(OficinaServicoTeste, VeiculoDigitadoAdiante) {
  const auto tecla = [](int codigo, const QString& texto, int rodadas) {
    QWindow* janela = QGuiApplication::focusWindow();
    ASSERT_NE(janela, nullptr);
    qt_handleKeyEvent(janela, QEvent::KeyPress, codigo, Qt::NoModifier, texto, false, 1);
    qt_handleKeyEvent(janela, QEvent::KeyRelease, codigo, Qt::NoModifier, texto, false, 1);
    for (int i = 0; i < rodadas; ++i) QCoreApplication::sendPostedEvents();
  };
  const struct {
    int Rodadas;
    const char* Placa;
  } casos[] = {{0, "AAA0000"}, {1, "AAA1111"}, {2, "AAA2222"}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.Rodadas);
    auto* lista = new TListaVeiculos;
    lista->MostraVeiculo(QString::fromLatin1(caso.Placa), QStringLiteral("JOAO"), false, false, QStringLiteral("LOJA"),
                         false);
    Ativar(lista);
    ASSERT_EQ(TListaVeiculos::CamposGrade().value(lista->DbgVeiculo->currentColumn()), "marca");
    for (const char* valor : {"FIAT", "2020", "UNO", "PRATA"}) {
      for (const QChar c : QString::fromLatin1(valor)) tecla(c.unicode(), QString(c), caso.Rodadas);
      tecla(Qt::Key_Return, QStringLiteral("\r"), caso.Rodadas);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(TListaVeiculos::CamposGrade().value(lista->DbgVeiculo->currentColumn()), "cliente");
    EXPECT_TRUE(lista->SalvarClick()) << Roteiro.Textos().toStdString();
    EXPECT_EQ(V(QStringLiteral("select concat(marca,'|',ano,'|',modelo,'|',cor,'|',cliente) from veiculos where placa='") +
                QString::fromLatin1(caso.Placa) + QLatin1Char('\'')),
              "FIAT|2020|UNO|PRATA|JOAO");
    lista->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

class OficinaRoteiro : public OficinaServicoTeste {};

// From the screen's entry, as the menu opens it: a new order, a plate the
// register lacks (its row typed in the register), the customer, a service
// and two products at a tier, each line saved by Enter on its last column.
TEST_F(OficinaRoteiro, OrdemDeServicoPeloTeclado) {
  const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
  if (tela.width() < 1024 || tela.height() < 768) GTEST_SKIP() << "run on screens of 1024x768 and 1366x768";
  Rede("insert into estoque (codigo,empresa,descricao,unidade,saldo,tipoproduto,precovenda,precorevenda,precopromocao,"
       "precopromocaorevenda) values ('S1','LOJA','ALINHAMENTO','UN',0,'Serviço',80,0,0,0),"
       "('P1','LOJA','FILTRO DE OLEO','UN',10,'Produto',20,18,15,14),"
       "('P2','LOJA','OLEO 5W30','UN',10,'Produto',30,27,25,24)");
  VisivelPrecoVenda = VisivelPrecoRevenda = VisivelPrecoPromocao = true;
  NomePrecoVenda = QStringLiteral("Venda");
  NomePrecoRevenda = QStringLiteral("Revenda");
  NomePrecoPromocao = QStringLiteral("Promoção");
  std::map<QString, std::function<bool(const QStringList&)>> entradas;
  RegistrarModuloVerticals([&](const QString& e, std::function<bool(const QStringList&)> f) { entradas[e] = f; });
  ASSERT_TRUE(entradas[QStringLiteral("TOficinaServico.FormaAtende")]({QStringLiteral("N")}));
  Tela = OficinaServico;
  ASSERT_NE(Tela, nullptr);
  TOficinaServico* t = Tela;
  Ativar(t);
  EXPECT_EQ(Focado(), t->EdNumero);
  t->ImOs->click();
  EXPECT_EQ(Focado(), t->DbSituacao);
  Tecla(Qt::Key_Return, QStringLiteral("\r"));
  ASSERT_EQ(Focado(), t->DbNomeCliente) << NomeFocado().toStdString();
  // F3: the customer chosen, the keys go on to the plate.
  Tecla(Qt::Key_F3);
  EXPECT_EQ(t->DbNomeCliente->text(), "JOAO");
  ASSERT_EQ(Focado(), t->DbPlaca) << NomeFocado().toStdString();
  // The plate the register lacks: its row typed there.
  Roteiro.Responder(QStringLiteral("SIM"));
  bool registrou = false;
  DefinirRoteiroModal([&](QDialog& d) {
    auto* lista = qobject_cast<TListaVeiculos*>(&d);
    EXPECT_NE(lista, nullptr);
    registrou = true;
    Ativar(&d);
    lista->DbgVeiculo->setFocus();
    oficinaConferirNaTela(&d);
    EXPECT_EQ(TListaVeiculos::CamposGrade().value(lista->DbgVeiculo->currentColumn()), "marca");
    for (const char* v : {"FIAT", "2020", "UNO", "PRATA"}) DigitarEnter(QString::fromLatin1(v));
    oficinaFoto(&d, QStringLiteral("oficina-veiculos.png"));
    for (int i = 0; i < 4 && d.isVisible(); ++i) Tecla(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_FALSE(d.isVisible()) << Roteiro.Textos().toStdString();
    return 0;
  });
  DigitarEnter(QStringLiteral("QWE1234"));
  DefinirRoteiroModal(nullptr);
  Ativar(t);
  EXPECT_TRUE(registrou);
  EXPECT_EQ(V("select concat(placa,'|',marca,'|',ano,'|',modelo,'|',cor,'|',cliente) from veiculos"),
            "QWE1234|FIAT|2020|UNO|PRATA|JOAO");
  EXPECT_EQ(V("select concat(numero,'|',placa,'|',cliente) from os"), "OS-00000001/" + Ano() + "|QWE1234|JOAO")
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(t->DbMarca->text(), "FIAT");
  // Enter walks the header to the lines.
  t->DbData->setFocus();
  for (int i = 0; i < 20 && Focado() != t->DbgVenda; ++i) Tecla(Qt::Key_Return, QStringLiteral("\r"));
  ASSERT_EQ(Focado(), t->DbgVenda) << NomeFocado().toStdString();
  // A service, then two products at a tier.
  const auto linha = [&](const QString& codigo, const QString& tecla, const QString& qtde) {
    if (!t->Db().OsDetalhe.Novo()) Tecla(Qt::Key_Insert);
    ASSERT_TRUE(t->Db().OsDetalhe.Novo()) << Roteiro.Textos().toStdString();
    Produtos = {codigo};
    Tecla(Qt::Key_F2);
    if (!tecla.isEmpty()) {
      ASSERT_TRUE(t->PnEscolherPreco->isVisible());
      if (codigo == QLatin1String("P1")) oficinaFoto(t, QStringLiteral("oficina-preco.png"));
      Tecla(tecla.at(0).unicode(), tecla);
    }
    ASSERT_EQ(t->CampoDaColuna(t->DbgVenda->currentColumn()), "qtde");
    Digitar(qtde);
    for (int i = 0; i < 12 && t->Db().OsDetalhe.Texto(QStringLiteral("codigo")) == codigo; ++i)
      Tecla(Qt::Key_Return, QStringLiteral("\r"));
  };
  linha(QStringLiteral("S1"), QString(), QStringLiteral("1"));
  linha(QStringLiteral("P1"), QStringLiteral("3"), QStringLiteral("2"));
  linha(QStringLiteral("P2"), QStringLiteral("2"), QStringLiteral("1"));
  EXPECT_EQ(V("select group_concat(concat(codigo,':',cast(qtde as signed),':',cast(precovenda as signed)) order by recno) "
              "from osdet"),
            "S1:1:80,P1:2:15,P2:1:27")
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select cast(round(total*100) as signed) from os"), "13700");
  // The line started after the last is given up.
  Tecla(Qt::Key_C, QString(), Qt::AltModifier);
  EXPECT_FALSE(t->Db().OsDetalhe.Editando());
  oficinaConferirNaTela(t);
  oficinaFoto(t, QStringLiteral("oficina-ordem-servico.png"));
  // F8: the pending list over the order, every column seen on this screen.
  Vizinhos().ChamarModulo = [this](const QString& entrada, const QStringList&) {
    if (entrada == QLatin1String("TOficinaPendente")) ExecutarModal(*new TOficinaPendente(Tela));
    return true;
  };
  int pendentes = 0;
  DefinirRoteiroModal([&](QDialog& d) {
    auto* p = qobject_cast<TOficinaPendente*>(&d);
    EXPECT_NE(p, nullptr);
    if (!p) return 0;
    ++pendentes;
    Ativar(&d);
    oficinaConferirNaTela(&d);
    EXPECT_EQ(p->Modelo.rowCount(), 1);
    oficinaColunasInteiras(p);
    Tecla(Qt::Key_Escape);
    return 0;
  });
  t->DbData->setFocus();
  Tecla(Qt::Key_F8);
  DefinirRoteiroModal(nullptr);
  EXPECT_EQ(pendentes, 1);
}

// An order typed by keys with 10 % off one line (PASTILHA DE FREIO 2 x
// 120,00: 216,00), a labour line of 120,00 and 3 x 10,05 at 10 % (whose
// discount per unit the order rounds), paid in cash by the payment's keys:
// the coupon sells each line at its unit price with the line's discount
// printed under it, so that it equals the order to the centavo and the
// payment closes it.
TEST_F(OficinaRoteiro, OrdemComDescontoNaLinhaPagaPeloTeclado) {
  const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
  if (tela.width() < 1024 || tela.height() < 768) GTEST_SKIP() << "run on screens of 1024x768 and 1366x768";
  PadroesDeVenda();
  Rede("insert into estoque (codigo,empresa,descricao,unidade,saldo,tipoproduto,precovenda) values "
       "('P1','LOJA','PASTILHA DE FREIO','UN',10,'Produto',120),('P2','LOJA','GRAXA','UN',10,'Produto',10.05),"
       "('S1','LOJA','MAO DE OBRA','UN',0,'Serviço',120)");
  TOficinaServico* t = Abrir();
  const QString numero = OrdemSalva(QString());
  t->DbgVenda->setFocus();
  const auto linha = [&](const QString& codigo, const QString& qtde, const QString& desconto) {
    if (!t->Db().OsDetalhe.Novo()) Tecla(Qt::Key_Insert);
    ASSERT_TRUE(t->Db().OsDetalhe.Novo()) << Roteiro.Textos().toStdString();
    Produtos = {codigo};
    Tecla(Qt::Key_F2);
    ASSERT_EQ(t->CampoDaColuna(t->DbgVenda->currentColumn()), "qtde");
    Digitar(qtde);
    if (!desconto.isEmpty()) {
      for (int i = 0; i < 6 && t->CampoDaColuna(t->DbgVenda->currentColumn()) != QLatin1String("desconto"); ++i)
        Tecla(Qt::Key_Return, QStringLiteral("\r"));
      ASSERT_EQ(t->CampoDaColuna(t->DbgVenda->currentColumn()), "desconto");
      Digitar(desconto);
    }
    for (int i = 0; i < 12 && t->Db().OsDetalhe.Texto(QStringLiteral("codigo")) == codigo; ++i)
      Tecla(Qt::Key_Return, QStringLiteral("\r"));
  };
  linha(QStringLiteral("P1"), QStringLiteral("2"), QStringLiteral("10"));
  linha(QStringLiteral("S1"), QStringLiteral("1"), QString());
  linha(QStringLiteral("P2"), QStringLiteral("3"), QStringLiteral("10"));
  Tecla(Qt::Key_C, QString(), Qt::AltModifier);
  ASSERT_EQ(V("select group_concat(concat(codigo,':',cast(round(total*100) as signed)) order by recno) from osdet"),
            "P1:21600,S1:12000,P2:2714")
      << Roteiro.Textos().toStdString();
  std::unique_ptr<TGrImpFiscal> camada = EdicaoFiscal(*t);
  ASSERT_TRUE(camada);
  // The fiscal edition left however the test ends.
  const std::unique_ptr<void, std::function<void(void*)>> saida(this, [this](void*) { SairDaEdicaoFiscal(); });
  TEcfEmulada& ecf = EcfEmulada();
  const int cupons = int(CuponsDoJornal(ecf.Fita()).size());
  const bool pagou = PagarPeloTeclado(*t, [&](TPagamentoVenda& p) {
    Tecla(Qt::Key_F2);
    p.CbForma->setFocus();
    p.CbForma->selectAll();
    Digitar(QStringLiteral("DINHEIRO"));
    Tecla(Qt::Key_F7);
    Tecla(Qt::Key_F8);
  });
  ASSERT_TRUE(pagou) << Roteiro.Textos().toStdString() << ecf.Fita().join("\n").toStdString();
  EXPECT_FALSE(ecf.CupomAberto());
  const QList<TCupomJornal> jornal = CuponsDoJornal(ecf.Fita());
  ASSERT_EQ(jornal.size(), cupons + 1) << Roteiro.Textos().toStdString();
  const TCupomJornal& c = jornal.last();
  ConferirCupomComVenda(c, OrdemGuardada(numero));
  ASSERT_EQ(c.Itens.size(), 3);
  // Each line at its unit price, its discount under it.
  EXPECT_EQ(c.Itens[0].Unitario, 12000);
  EXPECT_EQ(c.Itens[0].Total, 24000);
  EXPECT_EQ(c.Itens[0].Desconto, 2400);
  EXPECT_EQ(c.Itens[1].Desconto, 0);
  EXPECT_EQ(c.Itens[2].Total, 3015);
  EXPECT_GT(c.Itens[2].Desconto, 0);
  EXPECT_EQ(V("select cast(cupomfiscal as unsigned) from os where numero='" + numero + "'"), QString::number(c.Coo));
  EXPECT_EQ(V("select cast(round(sum(valororiginal)*100) as signed) from recpag where documento like '" + numero + "%'"),
            V("select cast(round(total*100) as signed) from os where numero='" + numero + "'"));
}

// The hours, then Enter past the price, discount and total to the
// commissioned, and F3 there, all typed before the screen read them (a slow
// server, a busy machine): each key goes to the cell the keys before led
// to, and F3 searches the staff on "Comissionado".
TEST_F(OficinaRoteiro, HorasEComissionadoDigitadosAdiante) {
  Rede("insert into estoque (codigo,empresa,descricao,unidade,saldo,tipoproduto,precovenda) values "
       "('S2','LOJA','MAO DE OBRA','UN',0,'Serviço',80)");
  const auto pesquisa = Vizinhos().PesquisaF3;
  QStringList pesquisas;
  Vizinhos().PesquisaF3 = [&](const ArgumentosPesquisaF3& a) {
    pesquisas << a.Titulo + QLatin1Char('|') + Tela->CampoDaColuna(Tela->DbgVenda->currentColumn());
    if (a.Resultado) *a.Resultado = QStringLiteral("JOAO DA SILVA");
  };
  TOficinaServico* t = Abrir();
  OrdemSalva(QString());
  // Between two keys: nothing of the queued work run, one round of it.
  for (const int rodadas : {0, 1}) {
    SCOPED_TRACE(rodadas);
    pesquisas.clear();
    t->DbgVenda->setFocus();
    if (!t->Db().OsDetalhe.Novo()) Tecla(Qt::Key_Insert);
    Produtos = {QStringLiteral("S2")};
    Tecla(Qt::Key_F2);
    ASSERT_EQ(t->CampoDaColuna(t->DbgVenda->currentColumn()), "qtde") << Roteiro.Textos().toStdString();
    DigitarEnterApressado(QStringLiteral("1,5"), rodadas);
    for (int i = 0; i < 3; ++i) TeclaApressada(Qt::Key_Return, QStringLiteral("\r"), rodadas);
    TeclaApressada(Qt::Key_F3, QString(), rodadas);
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(pesquisas, QStringList{"Relação de Funcionários|vendedor"}) << Roteiro.Textos().toStdString();
    EXPECT_EQ(t->CampoDaColuna(t->DbgVenda->currentColumn()), "vendedor");
    EXPECT_EQ(t->Db().OsDetalhe.Texto(QStringLiteral("codigo")), "S2");
    EXPECT_DOUBLE_EQ(t->Db().OsDetalhe.Numero(QStringLiteral("qtde")), 1.5);
    EXPECT_EQ(t->Db().OsDetalhe.Texto(QStringLiteral("vendedor")), "JOAO DA SILVA");
    t->Db().OsDetalhe.Cancelar();
    t->MostrarItens();
  }
  Vizinhos().PesquisaF3 = pesquisa;
}

// ---------------------------------------------------------------------------
// A filled order: discount, payment, conversion, boletos, invoices, the
// pending list and the retained prescriptions.

TEST_F(OficinaServicoTeste, DescontoPercentualERateio) {
  TOficinaServico* t = Abrir();
  const QString numero = OrdemComLinhas();
  ASSERT_EQ(V("select cast(total as signed) from os"), "150");
  const auto linhas = [&] {
    return V("select group_concat(concat(codigo,':',cast(vldesconto as decimal(12,2)),':',cast(desconto as decimal(12,2)),':',cast(total as decimal(12,2))) "
             "order by recno) from osdet");
  };
  // 10 % of the total typed as a percentage, then -5 % resets it.
  t->DescPercentual->setFocus();
  t->DescPercentual->selectAll();
  DigitarEnter(QStringLiteral("10"));
  EXPECT_EQ(Focado(), t->DbDescontoTotal);
  EXPECT_EQ(V("select concat(cast(descontototal as decimal(12,2)),'|',cast(total as decimal(12,2))) from os"), "15.00|135.00");
  t->DescPercentual->setFocus();
  t->DescPercentual->selectAll();
  DigitarEnter(QStringLiteral("-5"));
  EXPECT_EQ(t->DescPercentual->text(), "0,00");
  EXPECT_EQ(V("select concat(cast(descontototal as decimal(12,2)),'|',cast(total as decimal(12,2))) from os"), "0.00|150.00");
  // 10,00 typed as money, shared over the products: 3,00 and 7,00.
  t->DbDescontoTotal->setFocus();
  t->DbDescontoTotal->selectAll();
  DigitarEnter(QStringLiteral("10"));
  ASSERT_EQ(V("select concat(cast(descontototal as decimal(12,2)),'') from os"), "10.00") << Roteiro.Textos().toStdString();
  Roteiro.Responder(QStringLiteral("SIM"));
  t->RatiarDesconto->click();
  EXPECT_EQ(linhas(), "P1:3.00:10.00:27.00,P2:7.00:10.00:63.00,S1:0.00:0.00:50.00")
      << linhas().toStdString() << Roteiro.Textos().toStdString();
  // The discount counted once: it moved from the header into the lines.
  EXPECT_EQ(V("select concat(cast(descontototal as decimal(12,2)),'|',cast(total as decimal(12,2))) from os"), "0.00|140.00");
  // A second run finds nothing to share and changes nothing.
  Roteiro.Limpar();
  t->RatiarDesconto->click();
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral(", não existe desconto no total geral para ser ratiado !!!")));
  EXPECT_EQ(linhas(), "P1:3.00:10.00:27.00,P2:7.00:10.00:63.00,S1:0.00:0.00:50.00");
  // A new discount of 10 shared again is added to what the lines have:
  // 3 and 7 become 6 and 14.
  t->DbDescontoTotal->setFocus();
  t->DbDescontoTotal->selectAll();
  DigitarEnter(QStringLiteral("10"));
  Roteiro.Responder(QStringLiteral("SIM"));
  t->RatiarDesconto->click();
  EXPECT_EQ(linhas(), "P1:6.00:20.00:24.00,P2:14.00:20.00:56.00,S1:0.00:0.00:50.00") << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select concat(cast(descontototal as decimal(12,2)),'|',cast(total as decimal(12,2))) from os"), "0.00|130.00");
  // Only services: nothing can take a share, nothing is written.
  Rede("update estoque set tipoproduto='Serviço'");
  Rede("update os set descontototal=5");
  t->BuscaClick();
  Roteiro.Limpar();
  Roteiro.Responder(QStringLiteral("SIM"));
  t->RatiarDesconto->click();
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("não existem produtos com preço")));
  EXPECT_EQ(V("select concat(cast(descontototal as decimal(12,2)),'') from os"), "5.00");
  (void)numero;
}

// The toolbar by keys wherever the focus is: Alt+N a new order whose seller
// changes only with a release, Alt+S saves; Insert a line on which a
// product's code typed in the description is that product; F8 with the
// order shown opens the pending list.
TEST_F(OficinaServicoTeste, TeclasCodigoNaDescricaoEVendedor) {
  Rede("insert into estoque (codigo,empresa,descricao,unidade,saldo,tipoproduto,precovenda,codigofornecedor) values "
       "('P1','LOJA','FILTRO','UN',10,'Produto',30,'7891000000017')");
  TOficinaServico* t = Abrir();
  t->ImSair->setFocus();
  Tecla(Qt::Key_N, QStringLiteral("n"), Qt::AltModifier);
  ASSERT_TRUE(t->Db().Os.Novo()) << Roteiro.Textos().toStdString();
  // The seller of the new order: a release is asked, refused keeps it.
  const QString antes = t->Db().Os.Texto(QStringLiteral("vendedor"));
  Liberar = false;
  EXPECT_FALSE(t->Db().Os.DefinirValor(QStringLiteral("vendedor"), QStringLiteral("PEDRO")));
  EXPECT_EQ(Liberacoes, QStringList{"Alteração vendedor O.S.|osalterarvendedor"});
  EXPECT_EQ(t->Db().Os.Texto(QStringLiteral("vendedor")), antes);
  Liberar = true;
  EXPECT_TRUE(t->Db().Os.DefinirValor(QStringLiteral("vendedor"), QStringLiteral("PEDRO")));
  EXPECT_EQ(t->Db().Os.Texto(QStringLiteral("vendedor")), "PEDRO");
  EXPECT_EQ(Liberacoes.size(), 2);
  // Back to the registered one the lines take.
  t->Db().Os.DefinirValor(QStringLiteral("vendedor"), antes);
  ClienteEscolhido = QStringLiteral("JOAO");
  t->VerClienteClick();
  t->ImSair->setFocus();
  Tecla(Qt::Key_S, QStringLiteral("s"), Qt::AltModifier);
  const QString numero = t->EdNumero->text();
  ASSERT_FALSE(numero.isEmpty()) << Roteiro.Textos().toStdString();
  // Insert: a line, the cursor on the description; the code typed there
  // (and the factory code) is the product.
  // Alt+D: the defect, from the lines' grid.
  t->DbgVenda->setFocus();
  Tecla(Qt::Key_D, QStringLiteral("d"), Qt::AltModifier);
  EXPECT_EQ(QApplication::focusWidget(), t->DbDefeitoReclamado);
  t->DbgVenda->setFocus();
  Tecla(Qt::Key_Insert);
  ASSERT_TRUE(t->Db().OsDetalhe.Editando());
  t->Db().OsDetalhe.DefinirTexto(QStringLiteral("descricao"), QStringLiteral("P1"));
  EXPECT_FALSE(Roteiro.Mostrou("deseja Criar?")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(t->Db().OsDetalhe.Texto(QStringLiteral("codigo")), "P1");
  EXPECT_EQ(t->Db().OsDetalhe.Texto(QStringLiteral("descricao")), "FILTRO");
  EXPECT_DOUBLE_EQ(t->Db().OsDetalhe.Numero(QStringLiteral("precovenda")), 30);
  t->Db().OsDetalhe.Cancelar();
  t->MostrarItens();
  Tecla(Qt::Key_Insert);
  t->Db().OsDetalhe.DefinirTexto(QStringLiteral("descricao"), QStringLiteral("7891000000017"));
  EXPECT_EQ(t->Db().OsDetalhe.Texto(QStringLiteral("codigo")), "P1");
  t->Db().OsDetalhe.Cancelar();
  t->MostrarItens();
  // A description no product has, created: a whole product with the next
  // code and a unit, opened in the product register for its price.
  Chamadas.clear();
  Tecla(Qt::Key_Insert);
  Roteiro.Responder(QStringLiteral("SIM"));
  t->Db().OsDetalhe.DefinirTexto(QStringLiteral("descricao"), QStringLiteral("PASTILHA DE FREIO"));
  const QString novo = V("select codigo from estoque where descricao='PASTILHA DE FREIO'");
  EXPECT_EQ(novo.size(), 5);
  EXPECT_GT(novo.toInt(), 0);
  EXPECT_EQ(V("select concat_ws('|',unidade,ativo,tipoproduto,cast(precovenda as double)) from estoque where "
              "descricao='PASTILHA DE FREIO'"),
            "UND|S|Produto|0");
  EXPECT_TRUE(Chamadas.contains("TEstoqueCadastro.MostrarProduto|LOJA," + novo)) << Chamadas.join(" / ").toStdString();
  EXPECT_EQ(t->Db().OsDetalhe.Texto(QStringLiteral("codigo")), novo);
  t->Db().OsDetalhe.Cancelar();
  t->MostrarItens();
  // F8 with the order's own number shown: the pending list.
  Chamadas.clear();
  t->EdNumero->setFocus();
  ASSERT_TRUE(t->ImBusca->isEnabled());
  Tecla(Qt::Key_F8);
  EXPECT_TRUE(Chamadas.contains("TOficinaPendente|")) << Chamadas.join(" / ").toStdString()
                                                      << Roteiro.Textos().toStdString();
  EXPECT_EQ(t->EdNumero->text(), numero);
}

TEST_F(OficinaServicoTeste, IcmsDasLinhas) {
  TOficinaServico* t = Abrir();
  const QString numero = OrdemComLinhas();
  Rede("insert into tributo (descricao,reducao) values ('T18R',20)");
  Rede("update osdet set icms=18,sittrib='T18R',total=100 where codigo='P1'");
  Rede("update osdet set icmssubstituicao=18,lucropresumido=40,total=100 where codigo='P2'");
  t->BuscaClick();
  t->CalculaIcms();
  EXPECT_DOUBLE_EQ(t->BaseIcms, 80);
  EXPECT_DOUBLE_EQ(t->ValorIcms, 14.4);
  EXPECT_DOUBLE_EQ(t->BaseIcmsSubstituicao, 140);
  EXPECT_DOUBLE_EQ(t->ValorIcmsSubstituicao, 18);
  Rede(QStringLiteral("update os set descontototal=100 where numero='%1'").arg(numero));
  t->BuscaClick();
  t->CalculaIcms();
  EXPECT_DOUBLE_EQ(t->BaseIcms, 0);
  EXPECT_DOUBLE_EQ(t->ValorIcms, 0);
}

TEST_F(OficinaServicoTeste, PagamentoUmaVezEConclusao) {
  PadroesDeVenda();
  TOficinaServico* t = Abrir();
  const QString numero = OrdemComLinhas();
  // Another terminal pays the order while this one's dialog is open: this
  // one's F8 is refused in its own write and nothing is doubled.
  int dialogos = 0;
  DefinirRoteiroModal([&](QDialog& d) {
    auto* p = qobject_cast<TPagamentoVenda*>(&d);
    EXPECT_NE(p, nullptr);
    ++dialogos;
    if (!p) return 0;
    EXPECT_EQ(p->EnviarParaContas->text(), "F8 - Distribua os Valores acima para Contas Receber / Recebidas.");
    p->MudarAba(p->TSForma->indexOf(p->PgPreDatado));
    p->QtdeParcelas->setText(QStringLiteral("2"));
    p->Frequencia->setText(QStringLiteral("30"));
    p->DataContagem->setText(QStringLiteral("14/12/2026"));
    p->CbFormaParcela->setText(QStringLiteral("BOLETO"));
    EXPECT_TRUE(p->SigaPagamentoClick()) << Roteiro.Textos().toStdString();
    if (dialogos == 1)
      Rede(QStringLiteral("insert into recpag (empresa,documento,tipo,valorprevisto,cliente,datavencimento) values "
                          "('LOJA','%1-F01','2',150,'JOAO','2026-12-20')")
               .arg(numero));
    p->EnviarParaContasClick();
    return 0;
  });
  t->DbData->setFocus();
  Tecla(Qt::Key_F5);
  EXPECT_EQ(dialogos, 1);
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral(" já existem pagamentos associados."))) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select count(*) from recpag"), "1");
  // The first payment of an order: two instalments and the conclusion stamped.
  Rede("delete from recpag");
  Rede("update os set conclusaoservico=null");
  Roteiro.Limpar();
  t->SaidaCupomClick();
  t->DbData->setFocus();
  Tecla(Qt::Key_F5);
  EXPECT_EQ(dialogos, 2);
  EXPECT_EQ(V("select count(*) from recpag where tipo=2"), "2") << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select cast(round(sum(valorprevisto)*100) as signed) from recpag"), "15000");
  EXPECT_NE(V("select coalesce(conclusaoservico,'') from os"), "");
  // Paid once: F5 again is refused before any dialog.
  t->SaidaCupomClick();
  Roteiro.Limpar();
  t->DbData->setFocus();
  Tecla(Qt::Key_F5);
  EXPECT_EQ(dialogos, 2);
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral(" já existem pagamentos associados.")));
  // Boletos: the marked instalment only, else all of them.
  Chamadas.clear();
  t->DbData->setFocus();
  Tecla(Qt::Key_B, QString(), Qt::AltModifier);
  EXPECT_TRUE(Chamadas.contains(QStringLiteral("TBoletoBancario|")));
  EXPECT_EQ(T("select count(*) from boleto"), "2");
  EXPECT_TRUE(T("select min(complemento) from boleto").startsWith(QStringLiteral("JOAO DA SILVA (JOAO)   CPF:")) ||
              T("select min(complemento) from boleto").startsWith(QStringLiteral("JOAO DA SILVA   CPF:")));
  Sql(QStringLiteral("insert into marca (marca) values (%1)").arg(V("select min(recno) from recpag")), Nome() + QStringLiteral("tmp"));
  t->BtBoletoClick();
  EXPECT_EQ(T("select count(*) from boleto"), "1");
  DefinirRoteiroModal(nullptr);
}

TEST_F(OficinaServicoTeste, SoServicosSemCupomNaEdicaoFiscal) {
  PadroesDeVenda();
  TOficinaServico* t = Abrir();
  const QString numero = OrdemComLinhas();
  Rede(QStringLiteral("delete from osdet where codigo<>'S1'"));
  t->Db().TotalizaOrdemServico(QStringLiteral("LOJA"), numero, QStringLiteral("0"), QStringLiteral("0"));
  t->BuscaClick();
  ImpressoraFiscal = QStringLiteral("Bematech - MP4000 TH FI");
  Proceda->ListaConfigLocal = QStringList{QStringLiteral("naoimprimirservicoecf")};
  Fiscal01.clear();
  PagarAVista(*t);
  ImpressoraFiscal.clear();
  Proceda->ListaConfigLocal.clear();
  // Stamped, and no coupon asked of the printer.
  EXPECT_EQ(V("select count(*) from recpag"), "1") << Roteiro.Textos().toStdString();
  EXPECT_NE(V("select coalesce(conclusaoservico,'') from os"), "");
  EXPECT_TRUE(Fiscal01.isEmpty());
}

// The fiscal edition owes a paid order its coupon: without a fiscal printer
// the clerk is told it was not printed; an order of services only under the
// workstation option, and the other editions, owe none.
TEST_F(OficinaServicoTeste, CupomSemImpressoraFiscalAvisado) {
  PadroesDeVenda();
  TOficinaServico* t = Abrir();
  const QString numero = OrdemComLinhas();
  const QString aviso = QStringLiteral("o cupom fiscal da DAV-OS ") + numero + QStringLiteral(" não foi impresso");
  struct Caso {
    const char* versao;
    const char* modelo;
    bool soServicos, avisa;
  } casos[] = {
      {"PAF", "", false, true},
      {"PAF", "Bematech - MP4000 TH FI", false, true},  // a model, but no printer layer running
      {"PAF", "", true, false},
      {"", "", false, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.versao) + "/" + c.modelo + (c.soServicos ? "/servicos" : ""));
    Rede("delete from recpag");
    Rede("update os set conclusaoservico=null");
    t->BuscaClick();
    Proceda->VersaoEspecial.Text = QString::fromLatin1(c.versao);
    ImpressoraFiscal = QString::fromLatin1(c.modelo);
    Proceda->ListaConfigLocal = c.soServicos ? QStringList{QStringLiteral("naoimprimirservicoecf")} : QStringList();
    if (c.soServicos) Rede("update estoque set tipoproduto='Serviço'");
    Roteiro.Limpar();
    PagarAVista(*t);
    Rede("update estoque set tipoproduto='Produto' where codigo in ('P1','P2')");
    ImpressoraFiscal.clear();
    Proceda->ListaConfigLocal.clear();
    Proceda->VersaoEspecial.Text.clear();
    EXPECT_EQ(V("select count(*) from recpag"), "1") << Roteiro.Textos().toStdString();
    EXPECT_EQ(Roteiro.Mostrou(aviso), c.avisa) << Roteiro.Textos().toStdString();
    if (t->PnImpressao->isVisible()) Tecla(Qt::Key_Escape);
  }
}

TEST_F(OficinaServicoTeste, CupomDavOsNaEdicaoFiscal) {
  PadroesDeVenda();
  TOficinaServico* t = Abrir();
  const QString numero = OrdemComLinhas();
  Rede(QStringLiteral("update os set numeropaf='DAV0000000007' where numero='%1'").arg(numero));
  std::unique_ptr<TGrImpFiscal> camada = EdicaoFiscal(*t);
  ASSERT_TRUE(camada);
  const qsizetype antes = EcfEmulada().Fita().size();
  PagarAVista(*t);
  SairDaEdicaoFiscal();
  EXPECT_EQ(Fiscal01, "DAV-OS0000000007");
  const QStringList fita = EcfEmulada().Fita().mid(antes);
  EXPECT_TRUE(fita.join(QLatin1Char('\n')).contains(QStringLiteral("DAV-OS0000000007"))) << fita.join(QLatin1Char('\n')).toStdString()
      << Roteiro.Textos().toStdString();
  EXPECT_NE(V("select coalesce(conclusaoservico,'') from os"), "");
}

// The order's coupon goes through the sale screens' coupon routine and
// prints before the payment is written. A coupon a stop left open on the
// printer is cancelled, and the cashier told, before the order's opens. A
// payment the printer refuses part-way (F8 of a cash entry and a cheque,
// the cheque refused) keeps the payment dialog open on the same coupon with
// nothing written: the rest paid in cash on it (F2, F7, F8), or the coupon
// cancelled, Esc, and the order paid again on a new coupon. Whatever the
// road, the closed coupon's payments are the order's stored instalments,
// the order holds that coupon's number, and no coupon stays open.
TEST_F(OficinaServicoTeste, CupomDaOrdemPelaRotinaDoCupom) {
  PadroesDeVenda();
  TOficinaServico* t = Abrir();
  const QString numero = OrdemComLinhas();
  std::unique_ptr<TGrImpFiscal> camada = EdicaoFiscal(*t);
  ASSERT_TRUE(camada);
  FormaNaImpressora(QStringLiteral("CHEQUE"), QStringLiteral("Cheque"));
  TEcfEmulada& ecf = EcfEmulada();
  const QString cupomDaOrdem = "select coalesce(cupomfiscal,'') from os where numero='" + numero + "'";
  const QString gravados = QStringLiteral(
      "select coalesce(group_concat(concat(formapagamento,' ',cast(round(valorprevisto*100) as signed)) order by recno "
      "separator ', '),'') from recpag");
  const QString pergunta = QStringLiteral("Deseja cancelar o cupom");
  const struct {
    const char* nome;
    bool deixadoAberto;   // a coupon left open before the order's
    const char* resposta;  // to the coupon kept in its closing ("": no refusal)
    const char* mensagem;
    const char* pagamentos;  // the closed coupon's, as the printer took them
  } casos[] = {
      {"deixado aberto", true, "", "ficou aberto na impressora sem ser pago e foi cancelado", "Dinheiro 15000"},
      {"resto em dinheiro", false, "NÃO", "a impressora fiscal recusou a Forma de Pagamento", "Dinheiro 5000, Dinheiro 10000"},
      {"cupom cancelado", false, "SIM", " não foi fechado na impressora e foi cancelado; o pagamento não foi gravado !!!",
       "Dinheiro 15000"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    Rede("delete from recpag");
    Rede("update os set cupomfiscal='',conclusaoservico=null");
    Roteiro.Limpar();
    if (caso.deixadoAberto) {
      ASSERT_TRUE(camada->AbrirCupom(QString(), QStringLiteral("N")));
      ASSERT_TRUE(ecf.CupomAberto());
    }
    const bool recusa = *caso.resposta != 0;
    const auto fechados = [&] {
      int n = 0;
      for (const TCupomJornal& c : CuponsDoJornal(ecf.Fita())) n += c.Fechado && !c.Cancelado;
      return n;
    };
    const int cupons = fechados();
    if (!recusa) {
      PagarAVista(*t);
    } else {
      const QString resposta = QString::fromUtf8(caso.resposta);
      Roteiro.ResponderA(pergunta, resposta);
      bool aceito = false;
      DefinirRoteiroModal([&](QDialog& d) {
        auto* p = qobject_cast<TPagamentoVenda*>(&d);
        if (!p) return 0;
        // 50,00 in cash, the 100,00 left in one cheque; the printer takes
        // the cash and refuses the cheque.
        EntradaECheque(*p);
        TeclaTeste(p, Qt::Key_F7);
        EXPECT_EQ(p->DbgPagar->rowCount(), 2) << Roteiro.Textos().toStdString();
        ecf.RecusarComando(QStringLiteral("Pagar:Cheque"));
        TeclaTeste(p, Qt::Key_F8);
        EXPECT_TRUE(Roteiro.Mostrou(pergunta)) << Roteiro.Textos().toStdString();
        EXPECT_NE(p->result(), QDialog::Accepted);
        EXPECT_EQ(V("select count(*) from recpag"), "0");
        EXPECT_EQ(V(cupomDaOrdem), "");
        EXPECT_EQ(ecf.CupomAberto(), resposta == QStringLiteral("NÃO"));
        if (resposta == QStringLiteral("NÃO")) {
          // The rest in cash on the same coupon: the whole 150,00 in cash.
          TeclaTeste(p, Qt::Key_F2);
          p->CbForma->setText(QStringLiteral("DINHEIRO"));
          TeclaTeste(p, Qt::Key_F7);
          TeclaTeste(p, Qt::Key_F8);
        } else {
          TeclaTeste(p, Qt::Key_Escape);
        }
        aceito = p->result() == QDialog::Accepted;
        return 0;
      });
      t->ComoPagarClick();
      DefinirRoteiroModal(nullptr);
      EXPECT_EQ(aceito, resposta == QStringLiteral("NÃO")) << Roteiro.Textos().toStdString();
      if (resposta == QStringLiteral("SIM")) {
        // Nothing of the cancelled coupon's payment stays; paid again.
        EXPECT_EQ(V(gravados), "");
        EXPECT_EQ(V("select coalesce(conclusaoservico,'') from os"), "");
        EXPECT_EQ(fechados(), cupons);
        EXPECT_FALSE(ecf.CupomAberto());
        EXPECT_TRUE(CuponsDoJornal(ecf.Fita()).last().Cancelado);
        PagarAVista(*t);
      }
    }
    EXPECT_TRUE(Roteiro.Mostrou(QString::fromUtf8(caso.mensagem))) << Roteiro.Textos().toStdString();
    EXPECT_FALSE(ecf.CupomAberto());
    const QList<TCupomJornal> jornal = CuponsDoJornal(ecf.Fita());
    ASSERT_FALSE(jornal.isEmpty());
    const TCupomJornal& ultimo = jornal.last();
    EXPECT_FALSE(ultimo.Cancelado);
    EXPECT_EQ(fechados(), cupons + 1);
    EXPECT_EQ(V(cupomDaOrdem).toInt(), ultimo.Coo);
    EXPECT_EQ(ultimo.Total, 15000);
    QStringList pagos;
    for (const auto& [forma, centavos] : ultimo.Pagamentos) pagos << forma + QLatin1Char(' ') + QString::number(centavos);
    EXPECT_EQ(pagos.join(QStringLiteral(", ")), QString::fromUtf8(caso.pagamentos));
    EXPECT_EQ(V(gravados), "DINHEIRO 15000");
    EXPECT_NE(V("select coalesce(conclusaoservico,'') from os"), "");
  }
  SairDaEdicaoFiscal();
}

// Five orders paid in a row through the payment dialog's keys (cash, card,
// a cash entry and a cheque, cash on an order with a discount, cash again
// after it), each coupon equal to its stored order to the centavo: its
// lines the order's, the discount a line of its own and the order's, its
// total the order's, its payments the order's instalments form by form,
// and the order holding its number. The dialog takes no tendered amount,
// so no payment gives change.
TEST_F(OficinaServicoTeste, CincoOrdensCadaCupomIgualASuaOrdem) {
  PadroesDeVenda();
  TOficinaServico* t = Abrir();
  OrdemComLinhas();
  std::unique_ptr<TGrImpFiscal> camada = EdicaoFiscal(*t);
  ASSERT_TRUE(camada);
  FormaNaImpressora(QStringLiteral("CHEQUE"), QStringLiteral("Cheque"));
  FormaNaImpressora(QStringLiteral("CARTAO"), QStringLiteral("Cartao"));
  TEcfEmulada& ecf = EcfEmulada();
  const struct {
    const char* nome;
    const char* desconto;  // the order's whole discount, typed
    const char* forma;     // the cash tab's form ("": a cash entry and a cheque)
    const char* pagamentos;  // what the coupon took and the order stores, form by form
  } ordens[] = {
      {"dinheiro", "", "DINHEIRO", "Dinheiro 15000"},
      {"cartão", "", "CARTAO", "Cartao 15000"},
      {"dinheiro e cheque", "", "", "Dinheiro 5000, Cheque 10000"},
      {"desconto", "10,00", "DINHEIRO", "Dinheiro 14000"},
      {"dinheiro depois do desconto", "", "DINHEIRO", "Dinheiro 15000"},
  };
  int cupons = int(CuponsDoJornal(ecf.Fita()).size());
  for (const auto& ordem : ordens) {
    SCOPED_TRACE(ordem.nome);
    const QString numero = OrdemSalva(QString());
    Rede(QStringLiteral("insert into osdet (empresa,numero,maquina,codigo,descricao,detalhada,unidade,qtde,precovenda,"
                        "vldesconto,desconto,total,tipo,sittrib) values "
                        "('LOJA','%1','01','P1','FILTRO','FILTRO','UN',1,30,0,0,30,'0','01'),"
                        "('LOJA','%1','01','P2','OLEO','OLEO','UN',1,70,0,0,70,'0','01'),"
                        "('LOJA','%1','01','S1','MAO DE OBRA','TROCA','UN',1,50,0,0,50,'0','01')")
             .arg(numero));
    t->Db().TotalizaOrdemServico(QStringLiteral("LOJA"), numero, QStringLiteral("0"), QStringLiteral("0"));
    t->BuscaClick();
    ASSERT_EQ(t->EdNumero->text(), numero);
    if (*ordem.desconto) {
      ASSERT_TRUE(t->Db().OSDescontoTotalSetText(QString::fromLatin1(ordem.desconto))) << Roteiro.Textos().toStdString();
      t->BuscaClick();
    }
    Roteiro.Limpar();
    bool aceito = false;
    DefinirRoteiroModal([&](QDialog& d) {
      auto* p = qobject_cast<TPagamentoVenda*>(&d);
      if (!p) return 0;
      if (*ordem.forma) {
        TeclaTeste(p, Qt::Key_F2);
        p->CbForma->setText(QString::fromLatin1(ordem.forma));
      } else {
        EntradaECheque(*p);
      }
      TeclaTeste(p, Qt::Key_F7);
      TeclaTeste(p, Qt::Key_F8);
      aceito = p->result() == QDialog::Accepted;
      return 0;
    });
    t->ComoPagarClick();
    DefinirRoteiroModal(nullptr);
    ASSERT_TRUE(aceito) << Roteiro.Textos().toStdString();
    const QList<TCupomJornal> jornal = CuponsDoJornal(ecf.Fita());
    ASSERT_EQ(jornal.size(), ++cupons) << Roteiro.Textos().toStdString();
    const TCupomJornal& c = jornal.last();
    ConferirCupomComVenda(c, OrdemGuardada(numero));
    QStringList pagos;
    for (const auto& [forma, centavos] : c.Pagamentos) pagos << forma + QLatin1Char(' ') + QString::number(centavos);
    EXPECT_EQ(pagos.join(QStringLiteral(", ")), QString::fromUtf8(ordem.pagamentos));
    EXPECT_EQ(V("select group_concat(concat(formapagamento,' ',round(valororiginal*100)) order by recno separator ', ') "
                "from recpag where documento like '" + numero + "%'"),
              QString::fromUtf8(ordem.pagamentos).toUpper());
    EXPECT_EQ(V("select cast(cupomfiscal as unsigned) from os where numero='" + numero + "'"), QString::number(c.Coo));
    EXPECT_FALSE(ecf.CupomAberto());
  }
  SairDaEdicaoFiscal();
}

// The workshop with the counter window ("Vendas de Balcão") opened beside
// it, which takes the program's mode for itself: the second and third
// orders' coupons still print as the workshop's (the order's DAV-OS line
// right under the MD-5 line of the foot) and each equals its stored order,
// the order holding its number.
TEST_F(OficinaServicoTeste, ComBalcaoAoLadoCupomDaOrdemIgualASuaOrdem) {
  PadroesDeVenda();
  TOficinaServico* t = Abrir();
  OrdemComLinhas();
  std::unique_ptr<TGrImpFiscal> camada = EdicaoFiscal(*t);
  ASSERT_TRUE(camada);
  TEcfEmulada& ecf = EcfEmulada();
  Variaveis->SistemaAtivo = QStringLiteral("Oficina");
  TCaixaBalcao* balcao = nullptr;
  int cupons = int(CuponsDoJornal(ecf.Fita()).size());
  for (int ordem = 1; ordem <= 3; ++ordem) {
    SCOPED_TRACE(ordem);
    const QString numero = OrdemSalva(QString());
    const QString dav = QStringLiteral("DAV000000000%1").arg(ordem);
    Rede(QStringLiteral("insert into osdet (empresa,numero,maquina,codigo,descricao,detalhada,unidade,qtde,precovenda,"
                        "vldesconto,desconto,total,tipo,sittrib) values "
                        "('LOJA','%1','01','P1','FILTRO','FILTRO','UN',1,30,0,0,30,'0','01'),"
                        "('LOJA','%1','01','S1','MAO DE OBRA','TROCA','UN',1,50,0,0,50,'0','01')")
             .arg(numero));
    Rede(QStringLiteral("update os set numeropaf='%1' where numero='%2'").arg(dav, numero));
    t->Db().TotalizaOrdemServico(QStringLiteral("LOJA"), numero, QStringLiteral("0"), QStringLiteral("0"));
    t->BuscaClick();
    ASSERT_EQ(t->EdNumero->text(), numero);
    const qsizetype antes = ecf.Fita().size();
    PagarAVista(*t);
    const QList<TCupomJornal> jornal = CuponsDoJornal(ecf.Fita());
    ASSERT_EQ(jornal.size(), ++cupons) << Roteiro.Textos().toStdString();
    ConferirCupomComVenda(jornal.last(), OrdemGuardada(numero));
    EXPECT_EQ(jornal.last().Total, 8000);
    EXPECT_EQ(V("select cast(cupomfiscal as unsigned) from os where numero='" + numero + "'"),
              QString::number(jornal.last().Coo));
    EXPECT_FALSE(ecf.CupomAberto());
    const QStringList fita = ecf.Fita().mid(antes);
    const qsizetype md5 = fita.indexOf(QRegularExpression(QStringLiteral("^\\s*MD-5:.*")));
    ASSERT_GE(md5, 0) << fita.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(fita.value(md5 + 1).trimmed().toStdString(), ("DAV-OS" + dav.mid(3)).toStdString())
        << fita.join(QLatin1Char('\n')).toStdString();
    if (ordem == 1) {
      // The counter opened beside, as its menu button does.
      Variaveis->SistemaAtivo = QStringLiteral("Balcão");
      balcao = TCaixaBalcao::Abrir();
      ASSERT_NE(balcao, nullptr) << Roteiro.Textos().toStdString();
      balcao->resize(900, 700);
      Ativar(t);
    }
  }
  delete balcao;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  Variaveis->SistemaAtivo.clear();
  SairDaEdicaoFiscal();
}

namespace {

const char* const kModeloOficinaMorta = "Bematech - MP4000 TH FI";
const char* const kPontoOficinaMorta = "VARNEL_OFICINA_MORTA_PONTO";
const char* const kOrdemMorta = "VARNEL_OFICINA_MORTA_ORDEM";

// The order shown paid in cash through the payment dialog (F7, F8).
void PagarOrdemAVista(TOficinaServico& t) {
  DefinirRoteiroModal([](QDialog& d) {
    auto* p = qobject_cast<TPagamentoVenda*>(&d);
    if (!p) return 0;
    p->SigaPagamentoClick();
    p->EnviarParaContasClick();
    return 0;
  });
  t.ComoPagarClick();
  DefinirRoteiroModal(nullptr);
}

// A kill test's child, in the program started on the parent's databases:
// the workshop's session on the parent's printer, the workshop opened by
// `corpo` with its statements counted from where `corpo` arms the count;
// it prints how many were counted.
void NaOficinaDoFilho(const std::function<TOficinaServico*(RoteiroDeTeste&)>& corpo) {
  RoteiroDeTeste roteiro;
  TFilhoDeMorte& filho = *FilhoIniciado();
  filho.Reabrir();
  TFormProceda& p = *filho.Proceda;
  SessaoDaOficina(p);
  DiaDaEdicaoFiscal(p);
  PadroesDeVendaDaOficina();
  UsarEcfDoPai(p, QString::fromLatin1(kModeloOficinaMorta));
  TGrImpFiscal camada;
  GrImpFiscal = &camada;
  ASSERT_TRUE(camada.InicializaImpressora()) << roteiro.Textos().toStdString();
  TOficinaServico* t = corpo(roteiro);
  MorteNoComando::Desarmar();
  std::printf("PASSOS=%d\n", MorteNoComando::Contados());
  std::fflush(stdout);
  delete t;
  GrImpFiscal = nullptr;
}

// The child: the workshop opened on the parent's databases and printer, the
// order in kOrdemMorta paid in cash, killed at the point it was told,
// counted from the terminal's pending mark to the mark cleared (0: never).
void PagarOrdemAteMorrer() {
  NaOficinaDoFilho([](RoteiroDeTeste& roteiro) {
    auto* t = new TOficinaServico;
    t->FormaAtende(QStringLiteral("N"));
    Ativar(t);
    t->EdNumero->setText(qEnvironmentVariable(kOrdemMorta));
    t->BuscaClick();
    EXPECT_EQ(t->Db().Os.Texto(QStringLiteral("numero")), qEnvironmentVariable(kOrdemMorta))
        << roteiro.Textos().toStdString();
    MorteNoComando::ArmarEntre(qEnvironmentVariableIntValue(kPontoOficinaMorta), "update cfbalcao set numero='",
                               "update cfbalcao set numero=''");
    PagarOrdemAVista(*t);
    return t;
  });
}

const char* const kPontoAcertoOficina = "VARNEL_OFICINA_ACERTO_PONTO";

// The child of a second stop: the workshop opened after a first stop, its
// settlement killed at the point it was told, counted from its first
// reading of the terminal's mark to the mark cleared (0: never).
void AbrirOficinaAteMorrer() {
  NaOficinaDoFilho([](RoteiroDeTeste&) {
    MorteNoComando::ArmarEntre(qEnvironmentVariableIntValue(kPontoAcertoOficina),
                               "select numero,coo,cupomfechado,fechamento from cfbalcao",
                               "update cfbalcao set numero=''");
    auto* t = new TOficinaServico;
    t->FormaAtende(QStringLiteral("N"));
    return t;
  });
}

}  // namespace

// The children are forked from a process made with the fixture, before it connects.
class OficinaMorto : public OficinaServicoTeste {
protected:
  TFabricaDeFilhos Filhos;
  TOficinaServico* Tela = nullptr;
  QString Numero, Estado;
  std::unique_ptr<TGrImpFiscal> Camada;

  // The workshop in the fiscal edition with an order of lines to pay, the
  // children's program started.
  void Preparar() {
    PadroesDeVenda();
    Tela = Abrir();
    Numero = OrdemComLinhas();
    Camada = EdicaoFiscal(*Tela);
    ASSERT_TRUE(Camada);
    Estado = QDir(Proceda->PastaPrograma()).filePath(QStringLiteral("ecfemulada.json"));
    qputenv(kOrdemMorta, Numero.toLatin1());
    Semear();
    ASSERT_TRUE(IniciarFilhos(Filhos, Pasta(), IniciarFilhoComImpressora));
  }
  void TearDown() override {
    qunsetenv(kOrdemMorta);
    qunsetenv(kPontoOficinaMorta);
    qunsetenv(kPontoAcertoOficina);
    OficinaServicoTeste::TearDown();
  }
  // No payment, no mark, a printer fresh from the factory (its state file
  // gone too), the layer off while a child pays.
  void Semear() {
    TEcfEmulada& ecf = EcfEmulada();
    Rede("delete from recpag");
    Rede("delete from hstconta");
    Rede("delete from caixa");
    Rede("update os set cupomfiscal='',conclusaoservico=null");
    FechamentoPendente::Limpar(Proceda->VarnelLocal);
    GrImpFiscal = nullptr;
    Camada.reset();
    ecf.UsarArquivo(Estado);
    ecf.Zerar();
    ecf.UsarArquivo(QString());
    QFile::remove(Estado);
    PrepararImpressoraDeTeste(QString::fromLatin1(kModeloOficinaMorta), Proceda->PastaPrograma());
    auto nova = std::make_unique<TGrImpFiscal>();
    GrImpFiscal = nova.get();
    EXPECT_TRUE(nova->InicializaImpressora());
    GrImpFiscal = nullptr;
  }
  // The order paid by a child killed at `ponto`; true when it was killed.
  bool Pagar(int ponto, QString* saida) {
    qputenv(kPontoOficinaMorta, QByteArray::number(ponto));
    return Filhos.Filho(PagarOrdemAteMorrer, saida);
  }
  // The program started again with the printer as the child left it.
  bool Religar() {
    TEcfEmulada& ecf = EcfEmulada();
    ecf.UsarArquivo(QString());
    ecf.UsarArquivo(Estado);
    Camada = std::make_unique<TGrImpFiscal>();
    GrImpFiscal = Camada.get();
    ImpressoraFiscal = QString::fromLatin1(kModeloOficinaMorta);
    return Camada->InicializaImpressora();
  }
  QList<TCupomJornal> Fechados() {
    QList<TCupomJornal> l;
    for (const TCupomJornal& c : CuponsDoJornal(EcfEmulada().Fita()))
      if (c.Fechado && !c.Cancelado) l << c;
    return l;
  }
  // The workshop opened again (its settlement of a stop run) and closed.
  void AbrirDeNovo() {
    auto* aberta = new TOficinaServico;
    aberta->FormaAtende(QStringLiteral("N"));
    EXPECT_FALSE(EcfEmulada().CupomAberto()) << Roteiro.Textos().toStdString();
    delete aberta;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Ativar(Tela);
  }
  // The cashier pays the order again in cash.
  void PagarDeNovo() {
    Tela->EdNumero->setText(Numero);
    Tela->BuscaClick();
    PagarOrdemAVista(*Tela);
  }
};

// An order's payment in the fiscal edition killed before and after each
// statement the client library sends from the terminal's pending mark to
// the mark cleared, then paid again in cash at the workshop: a payment the
// stop had written is not taken twice; a coupon that had closed is paid
// with its own number and no second coupon; one left open is cancelled and
// the order paid on a new coupon. Whatever the point: one closed coupon,
// the order holding its number, its instalments once, concluded, no coupon
// open and no mark left.
TEST_F(OficinaMorto, PagamentoDaOrdemMortoEmCadaComando) {
  Preparar();
  if (HasFatalFailure()) return;
  TEcfEmulada& ecf = EcfEmulada();
  const QString& numero = Numero;
  QString saida;
  ASSERT_FALSE(Pagar(0, &saida)) << saida.toStdString();
  const int passos = PassosDoFilho(saida);
  ASSERT_GT(passos, 5) << saida.toStdString();
  ASSERT_EQ(V("select count(*) from recpag"), "1") << saida.toStdString();
  // What the stop left: the payment written, a coupon closed and owed its
  // payment, or no coupon closed.
  int gravados = 0, devidos = 0, semCupom = 0;
  for (int ponto = 1; ponto <= 2 * passos; ++ponto) {
    SCOPED_TRACE(ponto);
    Semear();
    if (!Pagar(ponto, &saida)) {
      ASSERT_LT(2 * PassosDoFilho(saida), ponto) << saida.toStdString();
    }
    ASSERT_TRUE(Religar()) << Roteiro.Textos().toStdString();
    const bool pago = V("select count(*) from recpag") != "0";
    const bool fechou = !Fechados().isEmpty();
    // The workshop opened again settles the stop before any order is paid:
    // no coupon left open, the mark gone unless a closed coupon owes its
    // payment, which the opening tells.
    Roteiro.Limpar();
    {
      auto* aberta = new TOficinaServico;
      aberta->FormaAtende(QStringLiteral("N"));
      EXPECT_FALSE(ecf.CupomAberto()) << Roteiro.Textos().toStdString();
      const bool devido = !pago && fechou;
      EXPECT_EQ(FechamentoPendente::Ler(Proceda->VarnelLocal).Vazia(), !devido) << Roteiro.Textos().toStdString();
      EXPECT_EQ(Roteiro.Mostrou(QStringLiteral("foi fechado na impressora e o pagamento não foi gravado")), devido)
          << Roteiro.Textos().toStdString();
      delete aberta;
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      Ativar(Tela);
    }
    Roteiro.Limpar();
    PagarDeNovo();
    if (pago) {
      ++gravados;
      EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("já existem pagamentos associados"))) << Roteiro.Textos().toStdString();
    } else if (fechou) {
      ++devidos;
      EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("foi fechado na impressora e o pagamento não foi gravado: pague-o com "
                                                 "os mesmos pagamentos (DINHEIRO 150,00), sem novo cupom")))
          << Roteiro.Textos().toStdString();
    } else {
      ++semCupom;
    }
    const QList<TCupomJornal> cupons = Fechados();
    ASSERT_EQ(cupons.size(), 1) << Roteiro.Textos().toStdString();
    EXPECT_EQ(cupons.front().Total, 15000);
    EXPECT_FALSE(ecf.CupomAberto());
    EXPECT_TRUE(FechamentoPendente::Ler(Proceda->VarnelLocal).Vazia());
    EXPECT_EQ(V("select cast(cupomfiscal as unsigned) from os where numero='" + numero + "'"),
              QString::number(cupons.front().Coo));
    EXPECT_EQ(V("select group_concat(concat(formapagamento,' ',round(valorprevisto*100))) from recpag"), "DINHEIRO 15000");
    EXPECT_NE(V("select coalesce(conclusaoservico,'') from os where numero='" + numero + "'"), "");
  }
  EXPECT_GT(gravados, 0);
  EXPECT_GT(devidos, 0);
  EXPECT_GT(semCupom, 0);
  std::printf("pontos de morte: %d, pagamento gravado %d, cupom devido %d, sem cupom %d\n", 2 * passos, gravados, devidos,
              semCupom);
  SairDaEdicaoFiscal();
}

// The order's payment stopped once where it leaves it (its coupon open on
// the printer; its coupon closed, the payment not recorded), then the
// workshop's opening stopped at each statement of its settlement (before
// and after each); the third opening and the cashier paying the order
// again: paid once, on one closed coupon that the order holds, never left
// unpayable, no mark left.
TEST_F(OficinaMorto, AcertoMortoEmCadaComando) {
  Preparar();
  if (HasFatalFailure()) return;
  QString saida;
  ASSERT_FALSE(Pagar(0, &saida)) << saida.toStdString();
  const int passos = PassosDoFilho(saida);
  ASSERT_GT(passos, 5) << saida.toStdString();
  int duasVezes = 0, semCupom = 0, impagaveis = 0, marcadas = 0;
  TAcertoMorto m;
  m.Tipos = QStringList{"cupom aberto", "cupom fechado sem gravar"};
  m.Semear = [&] { Semear(); };
  m.Pagar = [&](int ponto, QString* s) { return Pagar(ponto, s); };
  m.Abrir = FilhoNoPonto(Filhos, kPontoAcertoOficina, AbrirOficinaAteMorrer);
  m.Deixado = [&] {
    EcfComoOFilhoDeixou(Proceda->PastaPrograma());
    const bool pago = V("select count(*) from recpag") != "0";
    return EcfEmulada().CupomAberto() ? 0 : !Fechados().isEmpty() && !pago ? 1 : -1;
  };
  m.Conferir = [&] {
    ASSERT_TRUE(Religar()) << Roteiro.Textos().toStdString();
    Roteiro.Limpar();
    AbrirDeNovo();
    PagarDeNovo();
    const int pagos = V("select count(*) from recpag").toInt();
    const QList<TCupomJornal> cupons = Fechados();
    if (pagos == 0) ++impagaveis;
    if (pagos > 1 || cupons.size() > 1) ++duasVezes;
    if (pagos > cupons.size()) ++semCupom;
    if (!FechamentoPendente::Ler(Proceda->VarnelLocal).Vazia()) ++marcadas;
    EXPECT_FALSE(EcfEmulada().CupomAberto());
    EXPECT_EQ(pagos, 1) << Roteiro.Textos().toStdString();
    ASSERT_EQ(cupons.size(), 1) << Roteiro.Textos().toStdString();
    EXPECT_EQ(V("select cast(cupomfiscal as unsigned) from os where numero='" + Numero + "'"),
              QString::number(cupons.front().Coo));
  };
  m.Rodar(passos);
  std::printf("oficina: primeiras mortes nos pontos %s; %d pontos de morte do acerto tentados; pagas duas vezes %d, "
              "pagas sem cupom fechado %d, impagáveis %d, marcas deixadas %d\n",
              qPrintable(m.TextoDasPrimeiras()), m.Tentados, duasVezes, semCupom, impagaveis, marcadas);
  EXPECT_EQ(duasVezes, 0);
  EXPECT_EQ(semCupom, 0);
  EXPECT_EQ(impagaveis, 0);
  EXPECT_EQ(marcadas, 0);
  SairDaEdicaoFiscal();
}

TEST_F(OficinaServicoTeste, ConversaoDoOrcamentoComPendencia) {
  Opcoes({"visivelplaca", "visiveldefeitoreclamado", "visivelprevisao", "liberapendenciafin"});
  Rede("insert into estoque (codigo,empresa,descricao,unidade,saldo,tipoproduto,precovenda) values "
       "('P1','LOJA','FILTRO','UN',10,'Produto',30)");
  Rede("insert into recpag (empresa,documento,tipo,valorprevisto,cliente,datavencimento) values "
       "('LOJA','VN-1','2',10,'JOAO','2026-11-01')");
  QStringList direitos{QStringLiteral("oficinaorcamentoconverter")};
  for (const char* d : kDireitosOficina) direitos << QString::fromLatin1(d);
  Direitos(direitos);
  TOficinaServico* t = Abrir();
  const auto orcamento = [&] {
    t->ImOr->click();
    t->VerClienteClick();
    t->GravarClick();
    const QString numero = t->EdNumero->text();
    Rede(QStringLiteral("insert into osdet (empresa,numero,maquina,codigo,descricao,unidade,qtde,precovenda,total,tipo) "
                        "values ('LOJA','%1','01','P1','FILTRO','UN',1,30,30,'3')")
             .arg(numero));
    t->BuscaClick();
    return numero;
  };
  const QString primeiro = orcamento();
  int conversoes = 0;
  DefinirRoteiroModal([&](QDialog& d) {
    auto* c = dynamic_cast<TEstoqueMovimentoConverter*>(&d);
    EXPECT_NE(c, nullptr);
    if (!c) return 0;
    ++conversoes;
    EXPECT_TRUE(c->BtSigaConverterClick()) << Roteiro.Textos().toStdString();
    return 1;
  });
  Roteiro.Responder(QStringLiteral("SIM"));
  t->DbData->setFocus();
  Tecla(Qt::Key_F10);
  EXPECT_EQ(Liberacoes, QStringList{QStringLiteral("Liberação de Pendência|LiberaPendenciaFinanceira")});
  EXPECT_EQ(conversoes, 1);
  const QString os = V("select numero from os where tipo='0'");
  EXPECT_TRUE(os.startsWith(QStringLiteral("OS-"))) << Roteiro.Textos().toStdString();
  EXPECT_EQ(t->EdNumero->text(), os);
  EXPECT_EQ(t->Db().Os.Texto(QStringLiteral("tipo")), "0");
  EXPECT_EQ(V(QStringLiteral("select count(*) from os where numero='%1'").arg(primeiro)), "0");
  // The next quote asks for the release again; refused, nothing converts.
  orcamento();
  Liberar = false;
  Roteiro.Responder(QStringLiteral("SIM"));
  t->DbData->setFocus();
  Tecla(Qt::Key_F10);
  EXPECT_EQ(Liberacoes.size(), 2);
  EXPECT_EQ(conversoes, 1);
  EXPECT_EQ(V("select count(*) from os where tipo='0'"), "1");
  DefinirRoteiroModal(nullptr);
}

TEST_F(OficinaServicoTeste, DuasEstacoesConvertemOMesmoOrcamento) {
  // Another terminal converts the quote at the same moment: it holds the
  // quote's row, this one waits for it and then finds it converted.
  Rede("insert into estoque (codigo,empresa,descricao,unidade,saldo,tipoproduto,precovenda) values "
       "('P1','LOJA','FILTRO','UN',10,'Produto',30)");
  Rede("insert into os (empresa,numero,tipo,cliente,total) values ('LOJA','OR-00000001/26','3','JOAO',30)");
  Rede("insert into osdet (empresa,numero,codigo,descricao,unidade,qtde,precovenda,total,tipo) values "
       "('LOJA','OR-00000001/26','P1','FILTRO','UN',1,30,30,'3')");
  const qint64 recno = V("select recno from os").toLongLong();
  const TConexao& rede = Proceda->VarnelRede;
  std::atomic<bool> segura{false};
  TConexao c;
  c.HostName = rede.HostName;
  c.Port = rede.Port;
  c.User = rede.User;
  c.Password = rede.Password;
  c.Database = rede.Database;
  c.UsarServidorLocal = rede.UsarServidorLocal;
  AbrirNoMesmoServidor(c, Proceda->VarnelRede);
  std::thread outra([&] {
    c.Executar(QStringLiteral("start transaction"));
    c.Executar(QStringLiteral("select recno from os where recno=%1 for update").arg(recno));
    segura = true;
    // Its conversion goes on once this terminal waits on the row.
    for (int i = 0; i < 4000; ++i) {
      TConsulta q(&c);
      q.SetSQL(QStringLiteral("select count(*) from information_schema.innodb_trx where trx_state='LOCK WAIT'"));
      q.Open();
      if (q.Fields(0).AsInteger() > 0) break;
      std::this_thread::yield();
    }
    c.Executar(QStringLiteral("insert into os (empresa,numero,tipo,cliente) values ('LOJA','OS-OUTRA','0','JOAO')"));
    c.Executar(QStringLiteral("delete from os where recno=%1").arg(recno));
    c.Executar(QStringLiteral("commit"));
  });
  while (!segura) std::this_thread::yield();
  TPedidoConversao pedido;
  pedido.Recno = recno;
  pedido.Tabela = QStringLiteral("os");
  pedido.Legenda = QStringLiteral("Orçamento");
  pedido.Caminho = QStringLiteral("Orçamento -> Ordem de Serviço");
  const TContextoConversao contexto = TEstoqueMovimentoConverter::Contexto();
  const TResultadoConversao r = RepetirEscrita([&](EscritaRede& escrita) {
    TRotinasMovimento rotinas(escrita, QDate(2026, 12, 14), QStringLiteral("01"), ListasTipoAtuais());
    TResultadoConversao feito = TConversaoDados(rotinas, contexto).Converter(pedido);
    if (feito.Recusa) escrita.Desistir();
    return feito;
  });
  outra.join();
  EXPECT_FALSE(r.Concluida);
  ASSERT_TRUE(r.Recusa);
  EXPECT_TRUE(r.Recusa->Texto.contains(QStringLiteral("não foi encontrado")));
  EXPECT_EQ(V("select group_concat(numero) from os where tipo='0'"), "OS-OUTRA");
}

TEST_F(OficinaServicoTeste, NotaDeProdutosEServicos) {
  TOficinaServico* t = Abrir();
  const QString numero = OrdemComLinhas(QStringLiteral("2"), QStringLiteral("3"));
  Proceda->Moeda.Text = QStringLiteral("R$");
  Chamadas.clear();
  ASSERT_TRUE(t->PrepararNotaFiscal(QStringLiteral("Nota Fiscal de Produtos e Serviços"))) << Roteiro.Textos().toStdString();
  EXPECT_EQ(T("select group_concat(concat(coalesce(codigo,''),':',coalesce(round(desconto),''),':',coalesce(detalhada,'')) "
              "order by recno) from detalhe"),
            "P1:2:FILTRO,P2:3:OLEO,::Desconto Especial...:  R$ 5,00");
  EXPECT_EQ(T("select group_concat(concat(recno,':',codigo,':',descricao)) from servico"), "1:S1:TROCA");
  ASSERT_EQ(Chamadas.size(), 1);
  EXPECT_TRUE(Chamadas.first().startsWith(QStringLiteral("TNotaFiscalVenda.MostrarNotaFiscal|000001,LOJA,") + numero))
      << Chamadas.first().toStdString();
  EXPECT_TRUE(Chamadas.first().endsWith(QStringLiteral("Oficina Produto Servico")));
  // The other product kind: services in `detalhe`, products with their ISS in `servico`.
  ASSERT_TRUE(t->PrepararNotaFiscal(QStringLiteral("Nota Fiscal de Serviços e Produtos")));
  EXPECT_EQ(T("select group_concat(codigo) from detalhe"), "S1");
  EXPECT_EQ(T("select group_concat(concat(recno,':',coalesce(codigo,''),':',coalesce(detalhada,'')) order by recno) "
              "from servico"),
            "1:P1:,2:P2:,3::Desconto Especial...:  R$ 5,00");
  // The service invoice: the invoice number from the order's field.
  Rede(QStringLiteral("update os set nf='123A' where numero='%1'").arg(numero));
  t->BuscaClick();
  Chamadas.clear();
  ASSERT_TRUE(t->PrepararNotaFiscal(QStringLiteral("Nota Fiscal de Serviços")));
  EXPECT_EQ(T("select count(*) from detalhe"), "3");
  EXPECT_TRUE(Chamadas.first().startsWith(QStringLiteral("TNotaFiscalServico.NotaServicoShow|Nota Fiscal de Serviços,OS,00000123A")));
  // The order's e-mail without its raw materials, to the person typed.
  Chamadas.clear();
  t->AtencaoDe->setText(QStringLiteral("SR. JOAO"));
  t->SigaEmailClick();
  EXPECT_EQ(Chamadas.value(0), QStringLiteral("TFormInternet.CriarEmail|os,LOJA,") + numero +
                                   QStringLiteral(",Codigo,,SR. JOAO,JOAO,0,,") +
                                   QStringLiteral(" and (converte<>'M' or converte is null),"));
  // A zero total prepares nothing.
  Rede("update os set total=0");
  t->BuscaClick();
  Roteiro.Limpar();
  EXPECT_FALSE(t->PrepararNotaFiscal(QStringLiteral("Nota Fiscal de Serviços")));
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral(" O Total está Zerado!!!  Verifique Por Favor.")));
}

TEST_F(OficinaServicoTeste, PendentesEscolheOrdem) {
  Rede("insert into veiculos (placa,cliente,marca) values ('ABC1234','JOAO','FIAT')");
  Rede("insert into os (empresa,numero,tipo,data,cliente,placa,operador,total,previsaoservico) values "
       "('LOJA','OS-00000123/24','0','2026-12-10','JOAO','ABC1234','ANA',100,'2026-12-11 08:00'),"
       "('LOJA','OR-00000001/26','3','2026-12-12','MARIA','','ANA',50,null),"
       "('LOJA','OS-00000200/26','0','2026-12-30','MARIA','','ANA',70,null),"
       "('LOJA','OS-00000124/24','0','2026-12-13','MARIA','','Kelvar',10,null)");
  Rede("insert into recpag (empresa,documento,tipo,valorprevisto,cliente,datavencimento,datapagamento) values "
       "('LOJA','OS-00000123/24-F01','2',40,'JOAO','2026-12-14',null),"
       "('LOJA','OS-00000123/24-F02','2',30,'JOAO','2026-12-01',null),"
       "('LOJA','OS-00000123/24-F03','4',30,'JOAO','2026-12-01','2026-12-02'),"
       "('LOJA','OS-00000999/24-F01','2',30,'JOAO','2026-12-01',null)");
  TOficinaServico* t = Abrir();
  Vizinhos().ChamarModulo = [this](const QString& entrada, const QStringList&) {
    if (entrada == QLatin1String("TOficinaPendente")) ExecutarModal(*new TOficinaPendente(Tela));
    return true;
  };
  int janelas = 0;
  DefinirRoteiroModal([&](QDialog& d) {
    auto* p = qobject_cast<TOficinaPendente*>(&d);
    EXPECT_NE(p, nullptr);
    if (!p) return 0;
    ++janelas;
    Ativar(&d);
    oficinaConferirNaTela(&d);
    // On the shop's screens every column is seen.
    if (QGuiApplication::primaryScreen()->availableGeometry().width() >= 1024) oficinaColunasInteiras(p);
    // Defaults: orders and quotes up to today, the future one left out.
    EXPECT_EQ(p->Modelo.rowCount(), 3);
    EXPECT_EQ(p->CondicaoAtual.Condicao, QStringLiteral("Data<='2026-12-14' and (Tipo='3' or Tipo='0')"));
    EXPECT_EQ(Focado(), p->ClienteBusca);
    // Neither kind: an empty list, its one statement, the boxes cleared.
    p->CkServico->click();
    SondaDoBanco() = SondaBanco{};
    p->CkOrcamento->click();
    EXPECT_EQ(p->Modelo.rowCount(), 0);
    EXPECT_EQ(SondaDoBanco().Comandos, 1);
    EXPECT_TRUE(p->DbTotal->text().isEmpty());
    p->CkServico->click();
    // A list with rows shows its first row once: the list, the row's
    // instalments and its vehicle.
    SondaDoBanco() = SondaBanco{};
    p->CkOrcamento->click();
    EXPECT_EQ(SondaDoBanco().Comandos, 3);
    EXPECT_EQ(p->DbgBusca->currentIndex().row(), 0);
    EXPECT_FALSE(p->DbTotal->text().isEmpty());
    // A title clicked sorts by its column ascending; the next filter descending.
    p->DbgBuscaTitleClick(4);
    EXPECT_EQ(p->CampoOrdem, "CLIENTE");
    EXPECT_EQ(p->Modelo.Texto(0, QStringLiteral("cliente")), "JOAO");
    p->CkPendente->click();
    EXPECT_EQ(p->Modelo.Texto(0, QStringLiteral("cliente")), "MARIA");
    p->CkPendente->click();
    // The order typed: its instalments coloured by their state.
    p->NumeroBusca->setFocus();
    DigitarEnter(QStringLiteral("OS-00000123/24"));
    EXPECT_EQ(Focado(), p->DbgBusca);
    EXPECT_EQ(p->DbMarca->text(), "FIAT");
    EXPECT_EQ(p->DbgRecPag->rowCount(), 3);
    if (p->DbgRecPag->rowCount() != 3) return 0;
    const auto cor = [&](int linha) { return p->DbgRecPag->item(linha, 0)->foreground().color(); };
    EXPECT_EQ(cor(0), QColor(Qt::black));
    EXPECT_EQ(cor(1), QColor(0xFF, 0, 0));
    EXPECT_EQ(cor(2), QColor(0, 0, 0xFF));
    // The order overdue in red; the preventive one on orange.
    const int linha = p->DbgBusca->currentIndex().row();
    EXPECT_EQ(p->Modelo.data(p->Modelo.index(linha, 0), Qt::ForegroundRole).value<QColor>(), QColor(0xFF, 0, 0));
    oficinaFoto(&d, QStringLiteral("oficina-pendentes.png"));
    const QPointer<QDialog> janela(&d);
    Tecla(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_TRUE(janela.isNull() || !janela->isVisible());
    return 0;
  });
  t->DbData->setFocus();
  Tecla(Qt::Key_F8);
  DefinirRoteiroModal(nullptr);
  EXPECT_EQ(janelas, 1);
  EXPECT_EQ(t->EdNumero->text(), "OS-00000123/24");
  EXPECT_EQ(t->Db().Os.Texto(QStringLiteral("numero")), "OS-00000123/24");
}

TEST_F(OficinaServicoTeste, ReceitaRetida) {
  Rede("insert into venda (empresa,numero,nf,cupomfiscal) values ('LOJA','VN-00000042/24','','000123'),"
       "('LOJA','VN-00000043/24','','')");
  auto* w = new TMirelReceitaRetida;
  w->show();
  Ativar(w);
  oficinaConferirNaTela(w);
  EXPECT_TRUE(w->DbgitemReceita->isColumnHidden(TMirelReceitaRetida::cEmpresa));
  w->BtIncluir->click();
  EXPECT_EQ(w->Status->text(), "Inclusão");
  EXPECT_EQ(w->DbgitemReceita->currentColumn(), int(TMirelReceitaRetida::cNumero));
  // Only the doctor: the number is asked for.
  Tecla(Qt::Key_Return, QStringLiteral("\r"));
  DigitarEnter(QStringLiteral("dr house"));
  QCoreApplication::processEvents();
  w->BtGravar->click();
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral(" informe o número do movimento a associado esta receita!")))
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(w->DbgitemReceita->currentColumn(), int(TMirelReceitaRetida::cNumero));
  // The whole row by keys: the date's digits through its mask, the kind
  // from its panel by F3, or by any key typed on it (it takes no text).
  DigitarEnter(QStringLiteral("42"));
  QCoreApplication::processEvents();
  w->DbgitemReceita->setCurrentCell(w->DbgitemReceita->currentRow(), TMirelReceitaRetida::cData);
  for (const char* v : {"10122024", "12345"}) {
    DigitarEnter(QString::fromLatin1(v));
    QCoreApplication::processEvents();
  }
  EXPECT_EQ(w->DbgitemReceita->item(w->DbgitemReceita->currentRow(), TMirelReceitaRetida::cData)->text(), "10/12/2024");
  EXPECT_EQ(w->DbgitemReceita->currentColumn(), int(TMirelReceitaRetida::cTipoReceita));
  Tecla(Qt::Key_F3);
  ASSERT_TRUE(w->PnTipos->isVisible());
  w->SaidaTipos->click();
  EXPECT_FALSE(w->PnTipos->isVisible());
  Tecla(Qt::Key_R, QStringLiteral("R"));
  ASSERT_TRUE(w->PnTipos->isVisible());
  EXPECT_EQ(w->DbgitemReceita->item(w->DbgitemReceita->currentRow(), TMirelReceitaRetida::cTipoReceita)->text(), "");
  for (int i = 0; i < 5; ++i) Tecla(Qt::Key_Down);
  Tecla(Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_FALSE(w->PnTipos->isVisible());
  w->DbgitemReceita->setCurrentCell(w->DbgitemReceita->currentRow(), TMirelReceitaRetida::cConselho);
  for (const char* v : {"CRM", "sp"}) {
    DigitarEnter(QString::fromLatin1(v));
    QCoreApplication::processEvents();
  }
  oficinaFoto(w, QStringLiteral("receita-retida.png"));
  Roteiro.Limpar();
  // The session's date (every message logged sets it from the server's clock).
  Proceda->DataDisplay.Text = QStringLiteral("14/12/2024");
  ASSERT_TRUE(w->BtGravarClick()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(w->Status->text(), "Salvo");
  EXPECT_EQ(V("select concat(numero,'|',medico,'|',tiporeceita,'|',tipouso,'|',conselhouf,'|',dataprescricao) from mirelreceita"),
            "VN-00000042/24|DR HOUSE|Notificação Especial para Talidomida, lista C3|HUMANO|SP|2024-12-10");
  EXPECT_EQ(w->DbgitemReceita->item(w->DbgitemReceita->rowCount() - 1, 0)->data(Qt::UserRole).toLongLong(),
            V("select recno from mirelreceita").toLongLong());
  // A typed year stays; a sale without invoice or coupon is refused.
  w->BtIncluir->click();
  const int l = w->DbgitemReceita->currentRow();
  const char* valores[] = {"", "43/24", "DRA X", "01/12/2024", "1", "Receita Simples", "HUMANO", "CRM", "SP"};
  for (int c = 1; c < TMirelReceitaRetida::cColunas; ++c)
    if (c != TMirelReceitaRetida::cTipoUso) w->DbgitemReceita->item(l, c)->setText(QString::fromUtf8(valores[c]));
  Roteiro.Limpar();
  EXPECT_FALSE(w->BtGravarClick());
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral(" o número da venda informado não tem documento fiscal")));
  EXPECT_EQ(V("select count(*) from mirelreceita"), "1");
  w->DbgitemReceita->item(l, TMirelReceitaRetida::cNumero)->setText(QStringLiteral("44/23"));
  Roteiro.Limpar();
  EXPECT_FALSE(w->BtGravarClick());
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("[VN-00000044/23]não foi encontrado nomovimento!")));
  // The filter by number, then the row deleted after the question.
  w->BtCancelarClick();
  w->BtFiltroClick();
  ASSERT_EQ(Focado(), w->EdtPesqNumero);
  Digitar(QStringLiteral("VN-00000042"));
  w->FiltrarClick();
  EXPECT_EQ(w->DbgitemReceita->rowCount(), 1);
  w->DbgitemReceita->setCurrentCell(0, TMirelReceitaRetida::cNumero);
  Roteiro.Responder(QStringLiteral("SIM"));
  w->BtExcluirClick();
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("associada ao movimento de número[VN-00000042/24] ?")));
  EXPECT_EQ(V("select count(*) from mirelreceita"), "0");
  w->close();
}

// An order paid and a quote converted by keys: the discount typed as a
// percentage, F5 with two instalments on the pre-dated page (F3, F7, F8),
// the print panel after the payment, then a quote turned into an order by
// F10 and Enter in the converter.
TEST_F(OficinaRoteiro, PagamentoEConversaoPeloTeclado) {
  const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
  if (tela.width() < 1024 || tela.height() < 768) GTEST_SKIP() << "run on screens of 1024x768 and 1366x768";
  PadroesDeVenda();
  QStringList direitos{QStringLiteral("oficinaorcamentoconverter")};
  for (const char* d : kDireitosOficina) direitos << QString::fromLatin1(d);
  Direitos(direitos);
  TOficinaServico* t = Abrir();
  const QString numero = OrdemComLinhas();
  t->DescPercentual->setFocus();
  t->DescPercentual->selectAll();
  DigitarEnter(QStringLiteral("10"));
  EXPECT_EQ(V("select concat(cast(total as decimal(12,2)),'') from os"), "135.00");
  PagarPeloTeclado(*t, [&](TPagamentoVenda& p) {
    Tecla(Qt::Key_F3);
    for (auto [campo, texto] : {std::pair{p.Frequencia, "30"}, std::pair{p.QtdeParcelas, "2"},
                                std::pair{p.CbFormaParcela, "BOLETO"}}) {
      campo->setFocus();
      campo->selectAll();
      Digitar(QString::fromLatin1(texto));
    }
    Tecla(Qt::Key_F7);
    Tecla(Qt::Key_F8);
  });
  EXPECT_EQ(V("select concat(count(*),'|',cast(sum(valorprevisto) as decimal(12,2))) from recpag"), "2|135.00")
      << Roteiro.Textos().toStdString();
  // The print panel follows the payment; Esc leaves it, the keys on the
  // header's date (the guide says so).
  EXPECT_TRUE(t->PnImpressao->isVisible());
  oficinaConferirNaTela(t);
  Tecla(Qt::Key_Escape);
  EXPECT_FALSE(t->PnImpressao->isVisible());
  EXPECT_EQ(Focado(), t->DbData) << NomeFocado().toStdString();
  // A quote of the same customer converted into an order.
  t->ImOr->click();
  Tecla(Qt::Key_Return, QStringLiteral("\r"));
  Tecla(Qt::Key_F3);
  Tecla(Qt::Key_S, QString(), Qt::AltModifier);
  const QString orcamento = t->EdNumero->text();
  ASSERT_TRUE(orcamento.startsWith(QStringLiteral("OR-"))) << Roteiro.Textos().toStdString();
  Rede(QStringLiteral("insert into osdet (empresa,numero,maquina,codigo,descricao,unidade,qtde,precovenda,total,tipo) "
                      "values ('LOJA','%1','01','P1','FILTRO','UN',1,30,30,'3')")
           .arg(orcamento));
  t->BuscaClick();
  DefinirRoteiroModal([&](QDialog& d) {
    Ativar(&d);
    oficinaConferirNaTela(&d);
    Tecla(Qt::Key_Return, QStringLiteral("\r"));
    return d.result();
  });
  t->DbData->setFocus();
  Tecla(Qt::Key_F10);
  DefinirRoteiroModal(nullptr);
  EXPECT_EQ(V("select count(*) from os where tipo='0'"), "2") << Roteiro.Textos().toStdString();
  EXPECT_TRUE(t->EdNumero->text().startsWith(QStringLiteral("OS-")));
  EXPECT_NE(t->EdNumero->text(), numero);
  Ativar(t);
  oficinaConferirNaTela(t);
}

// The payment's list fields by keys: Tab into a field drops its list, and
// Down drops it again where Tab is not how the field was reached (the one a
// refusal put the cursor back in).
TEST_F(OficinaRoteiro, ListasDoPagamentoPeloTeclado) {
  const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
  if (tela.width() < 1024 || tela.height() < 768) GTEST_SKIP() << "run on screens of 1024x768 and 1366x768";
  PadroesDeVenda();
  TOficinaServico* t = Abrir();
  OrdemComLinhas();
  QStringList listas;
  Vizinhos().PesquisaCombo = [&](const ArgumentosPesquisaCombo& a) {
    listas << (a.ControleDestino ? a.ControleDestino->objectName() : QString());
  };
  bool viu = false;
  DefinirRoteiroModal([&](QDialog& d) {
    auto* p = qobject_cast<TPagamentoVenda*>(&d);
    if (!p) return 0;
    viu = true;
    Ativar(&d);
    // The instalments' tab, walked by Tab to the entry's form.
    Tecla(Qt::Key_F3);
    listas.clear();
    for (int i = 0; i < 30 && Focado() != p->CbFormaEntrada; ++i) Tecla(Qt::Key_Tab);
    EXPECT_EQ(Focado(), p->CbFormaEntrada) << NomeFocado().toStdString();
    EXPECT_EQ(listas.value(listas.size() - 1), "CbFormaEntrada") << listas.join(',').toStdString();
    listas.clear();
    Tecla(Qt::Key_Down);
    Tecla(Qt::Key_Down, QString(), Qt::AltModifier);
    EXPECT_EQ(listas, (QStringList{"CbFormaEntrada", "CbFormaEntrada"}));
    // A field without a list takes Down as nothing.
    p->Frequencia->setFocus();
    listas.clear();
    Tecla(Qt::Key_Down);
    EXPECT_TRUE(listas.isEmpty()) << listas.join(',').toStdString();
    // A refusal puts the cursor in the result centre; Down lists them.
    p->CbPrincipal->clear();
    Roteiro.Limpar();
    Tecla(Qt::Key_F7);
    EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("centro de resultado não pode ficar em branco"))) << Roteiro.Textos().toStdString();
    Ativar(&d);
    EXPECT_EQ(Focado(), p->CbPrincipal) << NomeFocado().toStdString();
    listas.clear();
    Tecla(Qt::Key_Down);
    EXPECT_EQ(listas, QStringList{"CbPrincipal"});
    Tecla(Qt::Key_Escape);
    return 0;
  });
  t->DbData->setFocus();
  Tecla(Qt::Key_F5);
  DefinirRoteiroModal(nullptr);
  EXPECT_TRUE(viu);
  EXPECT_EQ(V("select count(*) from recpag"), "0");
}

// ---------------------------------------------------------------------------
// Printing from the panel: the forms read back from their PDFs, the tickets
// from the raw jobs of the file printer.

class OficinaImpressaoTeste : public OficinaServicoTeste {
protected:
  void SetUp() override {
    OficinaServicoTeste::SetUp();
    PrepararImpressoraArquivo(Pasta());
    Proceda->GuardarImpressoraPadrao();
    RegistrarJanelasImpressao();
    Rede("update configoficina set ServicoTitulo='ORDEM DE SERVICO',OrcamentoTitulo='ORCAMENTO DO CLIENTE'");
    Opcoes({"visivelplaca", "visiveldefeitoreclamado", "visivelprevisao", "servicoimprimeendereco",
            "orcamentoimprimeendereco"});
  }
  void TearDown() override {
    ImpressoraDesenho().SaidaPdf(QString());
    if (PreImprimeNovo) delete PreImprimeNovo.data();
    if (PreImprime) delete PreImprime.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    RestaurarImpressoras();
    OficinaServicoTeste::TearDown();
  }
  // A text as long as the column takes (up to `maximo`), from `base`.
  QString Longo(const QString& tabela, const QString& coluna, const QString& base, int maximo = 60) {
    const int n = std::min(maximo, V(QStringLiteral("select character_maximum_length from information_schema.columns "
                                                    "where table_schema=database() and table_name='%1' and column_name='%2'")
                                         .arg(tabela, coluna))
                                       .toInt());
    QString t = base;
    while (t.size() < n) t += QStringLiteral(" ") + base;
    return t.left(n).trimmed();
  }
  // The order of JOAO with products of 30,00 and 70,00 and a discount of 10,00.
  QString OrdemDe90(const QString& cliente = QStringLiteral("JOAO")) {
    Rede("insert into estoque (codigo,empresa,descricao,unidade,saldo,tipoproduto,precovenda) values "
         "('P1','LOJA','FILTRO','UN',10,'Produto',30),('P2','LOJA','OLEO','UN',10,'Produto',70)");
    const QString numero = OrdemSalva(QStringLiteral("ABC1234"), cliente);
    Rede(QStringLiteral("insert into osdet (empresa,numero,maquina,codigo,descricao,detalhada,unidade,qtde,precovenda,"
                        "total,tipo) values ('LOJA','%1','01','P1','FILTRO','FILTRO DE OLEO','UN',1,30,30,'0'),"
                        "('LOJA','%1','01','P2','OLEO','OLEO 5W30','UN',1,70,70,'0')")
             .arg(numero));
    Tela->Db().TotalizaOrdemServico(QStringLiteral("LOJA"), numero, QStringLiteral("10,00"), QStringLiteral("0"));
    Tela->BuscaClick();
    return numero;
  }
  // The kind chosen on the panel and printed at once; the PDF read back
  // (nothing when no page was printed).
  std::unique_ptr<TConferenciaImpressa> ImprimirPdf(const QString& tipo, const QString& nome, bool abrir = true) {
    const QString pdf = Pasta() + QLatin1Char('/') + nome + QStringLiteral(".pdf");
    ImpressoraDesenho().SaidaPdf(pdf);
    Escolher(tipo, abrir);
    Tela->PreviewClick(Tela->BtImprimir);
    ImpressoraDesenho().SaidaPdf(QString());
    if (!QFile::exists(pdf)) return nullptr;
    TConferenciaImpressa::GuardarPagina(pdf, nome);
    return std::make_unique<TConferenciaImpressa>(pdf);
  }
  void Escolher(const QString& tipo, bool abrir = true) {
    if (abrir) Tela->ImImprimirClick();
    for (QListWidget* l : {Tela->TipoImpressao, Tela->TipoImpressaoBobina}) {
      l->clearSelection();
      l->setCurrentRow(-1);
      for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->text() == tipo) l->setCurrentRow(i);
    }
  }
  // The words of a page as printed lines: words whose tops lie within 3
  // points make one line, read from left to right; lines from the top.
  static QString Linhas(const TConferenciaImpressa& l, int pagina = 1) {
    std::vector<TConferenciaImpressa::Palavra> p;
    for (const auto& w : l.Palavras)
      if (w.Pagina == pagina) p.push_back(w);
    std::sort(p.begin(), p.end(), [](const auto& a, const auto& b) { return a.Caixa.top() < b.Caixa.top(); });
    std::vector<std::vector<TConferenciaImpressa::Palavra>> linhas;
    for (const auto& w : p) {
      if (linhas.empty() || w.Caixa.top() - linhas.back().front().Caixa.top() > 3) linhas.emplace_back();
      linhas.back().push_back(w);
    }
    QStringList r;
    for (auto& linha : linhas) {
      std::sort(linha.begin(), linha.end(), [](const auto& a, const auto& b) { return a.Caixa.left() < b.Caixa.left(); });
      QStringList t;
      for (const auto& w : linha) t << w.Texto;
      r << t.join(QLatin1Char(' '));
    }
    return r.join(QLatin1Char('\n'));
  }
  QByteArray JobRaw() {
    QFile f(Pasta() + QStringLiteral("/laser.prn"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
};

TEST_F(OficinaImpressaoTeste, NotaAbertaTotaisPaginaECliente) {
  Rede("update configoficina set TipoOficina='VEICULO'");
  const QString nome = Longo(QStringLiteral("cliente"), QStringLiteral("nome"), QStringLiteral("JOAO DA SILVA"));
  Rede(QStringLiteral("update cliente set nome='%1',endereco='%2',bairro='CENTRO',cidade='CAMPINAS',fonecomercial='(19) "
                      "3232-0000',foneresidencial='(19) 99999-0000',apelido='JOAOZINHO' where fantasia='JOAO'")
           .arg(nome, Longo(QStringLiteral("cliente"), QStringLiteral("endereco"), QStringLiteral("RUA DAS FLORES 1234"))));
  Abrir();
  const QString numero = OrdemDe90();
  Rede(QStringLiteral("update os set defeitoreclamado='%1' where numero='%2'")
           .arg(Longo(QStringLiteral("os"), QStringLiteral("defeitoreclamado"), QStringLiteral("MOTOR FALHANDO")), numero));
  Tela->BuscaClick();
  auto pdf = ImprimirPdf(QStringLiteral("Serviço Aberto"), QStringLiteral("oficina-nota-aberta"));
  ASSERT_TRUE(pdf) << Roteiro.Textos().toStdString();
  EXPECT_EQ(pdf->Paginas(), 1);
  // The vehicle workshop's page holds the check-in block: 279 mm.
  EXPECT_NEAR(pdf->Folhas[0].Altura, 279 / 25.4 * 72, 1);
  const QString t = Linhas(*pdf);
  for (const char* s : {"Total da Nota : 100,00", "Descontos Valor : 10,00", "Total a Pagar : 90,00", "Tapetes",
                        "ORDEM DE SERVICO", "CENTRO - CAMPINAS", "JOAOZINHO"})
    EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
  EXPECT_TRUE(t.contains(numero));
  EXPECT_EQ(pdf->Falhas({numero, QStringLiteral("100,00"), QStringLiteral("90,00")}, {nome, t}), QStringList());

  // Another workshop kind: the short page; a customer typed freely prints
  // no address, phone or contact; without discount only the total to pay.
  Rede("update configoficina set TipoOficina='INFORMATICA'");
  Tela->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  const QString avulso = numero;
  Rede(QStringLiteral("update os set cliente='CLIENTE DE PASSAGEM',descontototal=0,total=100 where numero='%1'").arg(avulso));
  Abrir();
  Tela->EdNumero->setText(avulso);
  Tela->BuscaClick();
  ASSERT_EQ(Tela->Db().Os.Texto(QStringLiteral("cliente")), "CLIENTE DE PASSAGEM");
  pdf = ImprimirPdf(QStringLiteral("Serviço Aberto"), QStringLiteral("nota-aberta-avulso"));
  ASSERT_TRUE(pdf);
  EXPECT_NEAR(pdf->Folhas[0].Altura, 156.1 / 25.4 * 72, 1);
  const QString a = Linhas(*pdf);
  EXPECT_TRUE(a.contains(QStringLiteral("CLIENTE DE PASSAGEM")));
  EXPECT_FALSE(a.contains(QStringLiteral("Tapetes")));
  EXPECT_FALSE(a.contains(QStringLiteral(" / "))) << a.toStdString();
  EXPECT_FALSE(a.contains(QStringLiteral("Total da Nota")));
  EXPECT_TRUE(a.contains(QStringLiteral("Total a Pagar : 100,00")));
  // Total and discount both zero: no total lines at all.
  Rede(QStringLiteral("update os set total=0 where numero='%1'").arg(avulso));
  Tela->BuscaClick();
  pdf = ImprimirPdf(QStringLiteral("Serviço Aberto"), QStringLiteral("nota-aberta-zero"));
  ASSERT_TRUE(pdf);
  EXPECT_FALSE(Linhas(*pdf).contains(QStringLiteral("Pagar")));
}

TEST_F(OficinaImpressaoTeste, TituloDoOrcamentoEGarantia) {
  Abrir();
  Tela->ImOr->click();
  Tela->VerClienteClick();
  Tela->GravarClick();
  auto pdf = ImprimirPdf(QStringLiteral("Serviço Aberto com via pro Cliente"), QStringLiteral("dupla-orcamento"));
  ASSERT_TRUE(pdf);
  EXPECT_TRUE(Linhas(*pdf).contains(QStringLiteral("ORCAMENTO DO CLIENTE"))) << Linhas(*pdf).toStdString();
  EXPECT_NEAR(pdf->Folhas[0].Altura, 279.4 / 25.4 * 72, 1);
  pdf = ImprimirPdf(QStringLiteral("Certificado de Garantia"), QStringLiteral("garantia-orcamento"));
  ASSERT_TRUE(pdf);
  EXPECT_TRUE(Linhas(*pdf).contains(QStringLiteral("ORDEM DE SERVICO")));
  EXPECT_FALSE(Linhas(*pdf).contains(QStringLiteral("ORCAMENTO DO CLIENTE")));
  // The quote is no service order: the service note prints nothing.
  EXPECT_FALSE(ImprimirPdf(QStringLiteral("Nota de Serviço Varnel"), QStringLiteral("varnel-orcamento")));
  EXPECT_FALSE(PreImprimeNovo);
}

TEST_F(OficinaImpressaoTeste, NotaDeMateriaPrima) {
  Abrir();
  const QString numero = OrdemSalva(QString());
  // No lines: no page.
  EXPECT_FALSE(ImprimirPdf(QStringLiteral("Nota Simples com Matéria Prima"), QStringLiteral("materia-vazia")));
  Rede("insert into estoque (codigo,empresa,descricao,unidade,saldo,tipoproduto,precovenda) values "
       "('P1','LOJA','PECA','UN',10,'Produto',15),('M1','LOJA','CHAPA','UN',10,'Matéria Prima',4)");
  Rede(QStringLiteral("insert into osdet (empresa,numero,maquina,codigo,descricao,detalhada,unidade,qtde,precovenda,"
                      "precounitario,total,tipo,converte) values ('LOJA','%1','01','P1','PECA','PECA USINADA','UN',2,15,10,30,'0',''),"
                      "('LOJA','%1','01','M1','CHAPA','CHAPA DE ACO','UN',1,4,0,4,'0','M')")
           .arg(numero));
  Tela->BuscaClick();
  auto pdf = ImprimirPdf(QStringLiteral("Nota Simples com Matéria Prima"), QStringLiteral("materia-prima"));
  ASSERT_TRUE(pdf);
  const QString t = Linhas(*pdf);
  for (const char* s : {"Lucro Total: 10,00", "Total Matéria Prima: 4,00", "Total da Nota R$ : 30,00", "33,33",
                        "CHAPA DE ACO", "PECA USINADA"})
    EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
  EXPECT_NEAR(pdf->Folhas[0].Altura, 140 / 25.4 * 72, 1);
  EXPECT_EQ(pdf->Falhas({numero}, {t}), QStringList());
}

TEST_F(OficinaImpressaoTeste, NotaA4ConcluidaEVariantes) {
  Rede("update cliente set cpf='000.111.222-33',cgc='12.345.678/0001-90' where fantasia='JOAO'");
  Abrir();
  const QString numero = OrdemDe90();
  auto pdf = ImprimirPdf(QStringLiteral("Serviço Concluído"), QStringLiteral("nota-a4"));
  ASSERT_TRUE(pdf) << Roteiro.Textos().toStdString();
  QString t = Linhas(*pdf);
  for (const char* s : {"Cnpj: 12.345.678/0001-90", "Produtos R$: 100,00", "Total a Pagar R$ : 90,00", "30,00",
                        "Pagar R$"})
    EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
  EXPECT_EQ(pdf->Falhas({numero}, {t}), QStringList());
  pdf = ImprimirPdf(QStringLiteral("Nota serviço concluído só com valor total"), QStringLiteral("nota-a4-total"));
  ASSERT_TRUE(pdf);
  t = Linhas(*pdf);
  EXPECT_TRUE(t.contains(QStringLiteral("Total a Pagar R$ : 90,00"))) << t.toStdString();
  for (const char* s : {"Preçoo", "30,00", "Produtos R$"})
    EXPECT_FALSE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
  EXPECT_TRUE(t.contains(QStringLiteral("FILTRO DE OLEO")));
  pdf = ImprimirPdf(QStringLiteral("Nota serviço concluído sem valores"), QStringLiteral("nota-a4-sem"));
  ASSERT_TRUE(pdf);
  t = Linhas(*pdf);
  EXPECT_FALSE(t.contains(QStringLiteral("Total a Pagar"))) << t.toStdString();
  EXPECT_TRUE(t.contains(QStringLiteral("Outros Desc. R$ : 10,00"))) << t.toStdString();
}

TEST_F(OficinaImpressaoTeste, DespachoSemEscolhaOutroTipoELinhaSemCodigo) {
  Abrir();
  const QString numero = OrdemDe90();
  // Nothing chosen: the panels close, nothing prints.
  Escolher(QStringLiteral("nenhum"));
  Tela->PreviewClick(Tela->BtImprimir);
  EXPECT_FALSE(Tela->PnImpressao->isVisible());
  EXPECT_TRUE(JobRaw().isEmpty());
  // An order of another type: the kinds of orders and quotes print nothing.
  Rede(QStringLiteral("update os set tipo='5' where numero='%1'").arg(numero));
  Tela->BuscaClick();
  EXPECT_FALSE(ImprimirPdf(QStringLiteral("Serviço Aberto"), QStringLiteral("outro-tipo")));
  EXPECT_FALSE(Tela->PnImpressao->isVisible());
  Escolher(QStringLiteral("Ordem de Serviço ( Bobina )"));
  Tela->PreviewClick(Tela->BtImprimir);
  EXPECT_TRUE(JobRaw().isEmpty());
  // A line being typed without a code is dropped before the print.
  Rede(QStringLiteral("update os set tipo='0' where numero='%1'").arg(numero));
  Tela->BuscaClick();
  Tela->DbgVenda->setFocus();
  Tela->IncluirClick();
  ASSERT_TRUE(Tela->Db().OsDetalhe.Novo());
  EXPECT_TRUE(ImprimirPdf(QStringLiteral("Serviço Aberto"), QStringLiteral("linha-sem-codigo"), false));
  EXPECT_FALSE(Tela->Db().OsDetalhe.Editando());
  EXPECT_EQ(V(QStringLiteral("select count(*) from osdet where numero='%1'").arg(numero)), "2");
}

TEST_F(OficinaImpressaoTeste, BobinaPeloTecladoNoArquivo) {
  const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
  if (tela.width() < 1024 || tela.height() < 768) GTEST_SKIP() << "run on screens of 1024x768 and 1366x768";
  Proceda->NomeEmpresa.Text = QStringLiteral("OFICINA MODELO");
  Abrir();
  const QString numero = OrdemDe90();
  // F9 opens the panel; the ticket chosen in the roll list prints at once.
  Tela->DbData->setFocus();
  Tecla(Qt::Key_F9);
  ASSERT_TRUE(Tela->PnImpressao->isVisible());
  oficinaConferirNaTela(Tela);
  oficinaFoto(Tela, QStringLiteral("oficina-impressao.png"));
  Tela->TipoImpressaoBobina->setFocus();
  const auto atual = [&] {
    const QListWidgetItem* i = Tela->TipoImpressaoBobina->currentItem();
    return i ? i->text() : QString();
  };
  for (int i = 0; i < 12 && atual() != QStringLiteral("Ordem de Serviço ( Bobina )"); ++i) Tecla(Qt::Key_Down);
  ASSERT_EQ(atual(), QStringLiteral("Ordem de Serviço ( Bobina )"));
  Tecla(Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_FALSE(Tela->PnImpressao->isVisible());
  QString erro;
  const QList<QByteArray> linhas = LinhasDoJobRaw(JobRaw(), erro);
  ASSERT_TRUE(erro.isEmpty()) << erro.toStdString();
  ASSERT_GT(linhas.size(), 20);
  EXPECT_EQ(linhas.mid(0, 3), QList<QByteArray>({"", "", ""}));
  EXPECT_EQ(linhas[3], QByteArray(54, '-'));
  EXPECT_EQ(linhas[4], "\x0f" + QByteArray(20, ' ') + "OFICINA MODELO");
  EXPECT_TRUE(linhas.contains("Numero  :" + numero.toLatin1()));
  EXPECT_TRUE(linhas.contains(QByteArray("FILTRO").leftJustified(27) + "-     1-   30,00-     30,00"));
  EXPECT_TRUE(linhas.contains(QByteArray("      Total:90,00")));
  // The condensed byte and 54 columns (the defect's heading as the layout has it).
  for (const QByteArray& l : linhas)
    if (!l.contains("Defeito Reclamado")) { EXPECT_LE(l.size(), 55) << l.toStdString(); }
  // The order printed on the open note from the panel, previewed.
  Tecla(Qt::Key_F9);
  ASSERT_EQ(Focado(), Tela->TipoImpressao);
  const auto principal = [&] {
    const QListWidgetItem* i = Tela->TipoImpressao->currentItem();
    return i ? i->text() : QString();
  };
  for (int i = 0; i < 40 && principal() != QStringLiteral("Serviço Aberto"); ++i) Tecla(Qt::Key_Down);
  ASSERT_EQ(principal(), QStringLiteral("Serviço Aberto"));
  Tecla(Qt::Key_Return, QStringLiteral("\r"));
  ASSERT_TRUE(PreImprime);
  EXPECT_TRUE(PreImprime->isVisible());
}

TEST_F(OficinaImpressaoTeste, ListagemAnaliticaDosPendentes) {
  Rede("insert into veiculos (placa,cliente,marca,modelo) values ('ABC1234','JOAO','FIAT','UNO')");
  Rede("insert into os (empresa,numero,tipo,data,cliente,placa,operador,total,defeitoreclamado) values "
       "('LOJA','OS-00000123/24','0','2026-12-10','JOAO','ABC1234','ANA',100,'NAO PEGA'),"
       "('LOJA','OR-00000001/26','3','2026-12-12','MARIA','','ANA',50,null)");
  Rede("insert into osdet (empresa,numero,maquina,codigo,descricao,unidade,qtde,precovenda,total,tipo) values "
       "('LOJA','OS-00000123/24','01','P1','FILTRO DE AR','UN',2,30,60,'0'),"
       "('LOJA','OS-00000123/24','01','S1','REVISAO','UN',1,40,40,'0')");
  Abrir();
  auto* p = new TOficinaPendente(Tela);
  p->show();
  p->Filtrar();
  ASSERT_EQ(p->Modelo.rowCount(), 2);
  for (int i = 0; i < p->TipoImpressao->count(); ++i)
    if (p->TipoImpressao->item(i)->text() == QStringLiteral("Listagem Analítica")) p->TipoImpressao->setCurrentRow(i);
  const QString pdf = Pasta() + QStringLiteral("/analitica.pdf");
  ImpressoraDesenho().SaidaPdf(pdf);
  p->ImprimirListagem(QStringLiteral("P"));
  ImpressoraDesenho().SaidaPdf(QString());
  delete p;
  ASSERT_TRUE(QFile::exists(pdf)) << Roteiro.Textos().toStdString();
  TConferenciaImpressa l(pdf);
  const QString t = Linhas(l);
  for (const char* s : {"Listagem Analitica de Serviços", "Cliente: JOAO", "OS-00000123/24", "Marca: FIAT",
                        "Defeito Reclamado: NAO PEGA", "P1 FILTRO DE AR 30,00 2 60,00", "Total OS-00000123/24 100,00",
                        "OR-00000001/26", "TOTAL GERAL 150,00"})
    EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
  EXPECT_EQ(l.Falhas({QStringLiteral("150,00")}), QStringList());
}

TEST_F(OficinaImpressaoTeste, TodasAsFormasETicketsDoPainel) {
  Rede("update cliente set nome='JOAO DA SILVA',endereco='RUA A',bairro='CENTRO',cidade='CAMPINAS',uf='SP' "
       "where fantasia='JOAO'");
  Abrir();
  const QString numero = OrdemDe90();
  Rede(QStringLiteral("update os set defeitoreclamado='NAO LIGA',observacao='TROCAR O FILTRO' where numero='%1'").arg(numero));
  Tela->BuscaClick();
  // Each form prints its page with the order's number, nothing over another.
  for (const char* tipo : {"Recibo de Entrega", "Serviço Aberto com via pro Cliente", "Serviço Aberto com via pro Cliente sem Linhas",
                           "Serviço Aberto com via pro Cliente com Produtos",
                           "Serviço Aberto com via pro Cliente com Linhas em Baixo", "Certificado de Garantia",
                           "Certificado de Garantia CCE", "Serviço Aberto sem Linhas"}) {
    auto pdf = ImprimirPdf(QString::fromUtf8(tipo), QStringLiteral("forma"));
    ASSERT_TRUE(pdf) << tipo;
    const QString t = Linhas(*pdf);
    EXPECT_TRUE(t.contains(numero)) << tipo << "\n" << t.toStdString();
    EXPECT_EQ(pdf->Falhas({numero}, {t}), QStringList()) << tipo;
  }
  // The two-sided order: its front and back previewed, one page each.
  int previas = 0;
  RelatorioMostrado() = [&](TRelatorio& r) {
    ++previas;
    EXPECT_EQ(r.Paginas().Quantidade(), 1);
  };
  Escolher(QStringLiteral("Ordem de Serviço Frente e Verso"));
  Tela->PreviewClick(Tela->BtImprimir);
  RelatorioMostrado() = nullptr;
  EXPECT_EQ(previas, 2);
  // The tickets: one raw job each, every line ended by LF CR.
  for (const char* tipo : {"Carta Rápido", "Ordem de Serviço ( Bobina ítem 2 linhas )", "Recebimento de Equipamento ( Bobina )",
                           "Recibo de Chamado Técnico ( Bobina )", "Ordem de Serviço Externa ( Bobina )"}) {
    QFile::remove(Pasta() + QStringLiteral("/laser.prn"));
    Escolher(QString::fromUtf8(tipo));
    Tela->PreviewClick(Tela->Preview);
    QString erro;
    const QList<QByteArray> linhas = LinhasDoJobRaw(JobRaw(), erro);
    EXPECT_TRUE(erro.isEmpty()) << tipo << " " << erro.toStdString();
    EXPECT_TRUE(std::any_of(linhas.begin(), linhas.end(), [&](const QByteArray& l) { return l.contains(numero.toLatin1()); }))
        << tipo;
  }
}

// Insert on a new order not yet saved, from any field of its header: the
// header is saved and a line opens in the grid, which has the keys (it did
// save the header and leave the keys where they were, with no line).
TEST_F(OficinaServicoTeste, InsertNaOrdemNovaSalvaOCabecalhoEAbreALinha) {
  TOficinaServico* t = Abrir();
  const std::vector<QWidget*> campos{t->DbData, t->DbDefeitoReclamado, t->DbSituacao};
  int ordens = 0;
  for (QWidget* campo : campos) {
    SCOPED_TRACE(campo->objectName().toStdString());
    t->ImSair->setFocus();
    Tecla(Qt::Key_N, QStringLiteral("n"), Qt::AltModifier);
    ASSERT_TRUE(t->Db().Os.Novo()) << Roteiro.Textos().toStdString();
    ClienteEscolhido = QStringLiteral("JOAO");
    t->VerClienteClick();
    campo->setFocus();
    Tecla(Qt::Key_Insert);
    EXPECT_FALSE(t->Db().Os.Editando());
    EXPECT_EQ(V("select count(*) from os"), QString::number(++ordens));
    EXPECT_EQ(t->EdNumero->text(), V("select numero from os order by recno desc limit 1"));
    EXPECT_TRUE(t->Db().OsDetalhe.Novo()) << Roteiro.Textos().toStdString();
    EXPECT_EQ(Focado(), t->DbgVenda) << NomeFocado().toStdString();
    EXPECT_EQ(t->CampoDaColuna(t->DbgVenda->currentColumn()), "descricao");
    Tecla(Qt::Key_C, QString(), Qt::AltModifier);
    EXPECT_FALSE(t->Db().OsDetalhe.Editando());
  }
  EXPECT_EQ(V("select count(*) from osdet"), "0");
}

// A new order's header still being typed, then a click on the lines' grid:
// the header is saved and the grid keeps the keys (saving read the order
// again and gave them to "Data", where a digit meant for the grid went on
// the end of the date). "Data" holds a date and no more.
TEST_F(OficinaServicoTeste, CliqueNaGradeComCabecalhoPendenteFicaComAsTeclas) {
  TOficinaServico* t = Abrir();
  t->ImSair->setFocus();
  Tecla(Qt::Key_N, QStringLiteral("n"), Qt::AltModifier);
  ASSERT_TRUE(t->Db().Os.Novo()) << Roteiro.Textos().toStdString();
  ClienteEscolhido = QStringLiteral("JOAO");
  t->VerClienteClick();
  // What the window system's click gives the grid.
  t->DbgVenda->setFocus(Qt::MouseFocusReason);
  EXPECT_FALSE(t->Db().Os.Editando());
  EXPECT_EQ(V("select count(*) from os"), "1");
  EXPECT_EQ(Focado(), t->DbgVenda) << NomeFocado().toStdString();

  const QString data = t->DbData->text();
  ASSERT_EQ(data.size(), 10) << data.toStdString();
  t->DbData->setFocus();
  t->DbData->end(false);
  Digitar(QStringLiteral("0"));
  EXPECT_EQ(t->DbData->text(), data);
  EXPECT_FALSE(Roteiro.Mostrou("Data Invalida")) << Roteiro.Textos().toStdString();
}
