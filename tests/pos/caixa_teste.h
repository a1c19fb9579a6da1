// A terminal ready for the register: the hub connected, the schema module's
// declarations of the tables the register reads, a terminal settings row,
// the logged cashier, and the settings globals back to a plain terminal.
#pragma once

#include "support/teste.h"
#include "support/fabrica_de_filhos.h"
#include "support/filho_de_morte.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QMap>
#include <QObject>
#include <QProcess>
#include <QTableWidget>
#include <QPixmap>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>

#include "fiscal_printer/emulador_teste.h"

#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "platform/sonda_banco.h"
#include "pos/gravacao_venda.h"
#include "pos/telas/balcao.h"
#include "schema/carga_configuracao.h"
#include "schema/generico_db.h"
#include "shared/janelas_ajudas.h"
#include "shared/proceda.h"
#include "shared/registro_editavel.h"
#include "shared/variaveis.h"
#include "shared/vizinhos.h"
#include "support/linhas_teste.h"

// The tables the register reads, from their declarations, and the
// terminal's settings row (default customer and seller).
inline void CriarTabelasDoCaixa(TGenericoDb& db) {
  QObject local;
  db.CriaLocCfBalcao();
  db.CriaLocItBalcao();
  db.CriaLocConfigGrL();
  db.CriaLocTributo();
  db.CriaLocFormaPag(&local);
  db.CriaEmpresa();
  db.CriaGrupo();
  db.CriaSubGrupo();
  db.CriaEstoque();
  // The tests sell the products they make: a new database's test product
  // (code 00001, of no company) would answer their codes.
  FormProceda->VarnelLocal.Executar(QStringLiteral("delete from estoque"));
  db.CriaSerie();
  db.CriaSerieCp();
  db.CriaGradeMovimento();
  db.CriaEstado();
  db.CriaCliente();
  db.CriaUnidade();
  db.CriaTmpSerialTmp();
  db.CriaTmpPagarTmp();
  // The declaration leaves a settings row of its own: this terminal's
  // replaces it.
  FormProceda->VarnelLocal.Executar(QStringLiteral("delete from configgrl"));
  FormProceda->VarnelLocal.Executar(
      QStringLiteral("insert into configgrl (caixacliente,caixavendedor) values ('CONSUMIDOR','JOAO')"));
}

// A register button's picture of a set ("ImCxBtCxPagar0") from the program
// folder's glyphs: the normal one, or lightened under the mouse.
inline QPixmap FiguraDoBotao(const QString& nome) {
  static const QMap<QString, QString> glifos = {
      {"BtCxProduto", "estoque.bmp"},  {"BtCxPagar", "pagar.bmp"},   {"BtCxDesconto", "desconto.bmp"},
      {"BtCxExcluir", "excluir.bmp"},  {"BtCliente", "cliente.bmp"}, {"BtVendedor", "vendedor.bmp"},
      {"BtPreVenda", "balcao.bmp"},    {"Balcao", "balcao.bmp"},     {"PreVenda", "balcao.bmp"},
      {"BtDav", "recibo.bmp"},         {"Orcamento", "recibo.bmp"},  {"Dav", "recibo.bmp"},
      {"BtTroca", "converte.bmp"},     {"BtKit", "kit.bmp"},         {"BtNumeroSerie", "barra.bmp"},
      {"BtGrade", "grade.bmp"},        {"BtCalculadora", "calculo.bmp"}, {"BtInfo", "info.bmp"},
      {"BtCxUtil", "util.bmp"},        {"BtCxHelp", "help.bmp"},     {"BtPaf", "impfiscal.bmp"},
      {"BtCxSaida", "saida.bmp"},      {"BtCapturarOrdemServico", "oficina.bmp"},
      {"btFarmaConsulta", "busca.bmp"}};
  QString chave = nome.left(nome.size() - 1);
  for (const char* conjunto : {"ImCx", "ImMr"})
    if (chave.startsWith(QLatin1String(conjunto))) chave = chave.mid(4);
  QPixmap figura = FiguraBmp(glifos.value(chave));
  if (!figura.isNull() && nome.endsWith(QLatin1Char('1'))) {
    QImage clara = figura.toImage();
    for (int y = 0; y < clara.height(); ++y)
      for (int x = 0; x < clara.width(); ++x) clara.setPixelColor(x, y, clara.pixelColor(x, y).lighter(130));
    figura = QPixmap::fromImage(clara);
  }
  return figura;
}

// The register as on a screen of 1366 x 768 pixels; saved under the name
// given when VARNEL_CAPTURA names a folder.
inline void FotografarCaixa(TBalcao* b, const QString& arquivo) {
  b->setWindowState(Qt::WindowNoState);
  b->resize(1366, 768);
  b->AjustarBotoes(1366);
  b->AjustarLarguraTela(1366);
  b->MontaTela();
  const QImage imagem = b->grab().toImage();
  ASSERT_FALSE(imagem.isNull());
  const QString pasta = QString::fromLocal8Bit(qgetenv("VARNEL_CAPTURA"));
  if (!pasta.isEmpty()) {
    EXPECT_TRUE(imagem.save(pasta + QLatin1Char('/') + arquivo));
  }
}

class TesteCaixa : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    Db = std::make_unique<TGenericoDb>();
    CriarTabelasDoCaixa(*Db);
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
    Proceda->NumeroCaixa.Text = QStringLiteral("07");
    Proceda->MultiEmpresa.Text = QStringLiteral("N");
    Proceda->DesligadoAnormal.Text = QStringLiteral("N");
    Proceda->EmpresaPadrao.Text.clear();
    Proceda->VersaoEspecial.Text.clear();
    Variaveis->SistemaAtivo = QStringLiteral("Frente de Caixa");
    ImpressoraFiscal.clear();
    TipoTef.clear();
    ExisteSerie = false;
    NomePrecoVenda = QStringLiteral("R$ Venda");
    NomePrecoPromocao = QStringLiteral("R$ Promoção");
    NomePrecoRevenda = QStringLiteral("R$ Revenda");
    NomePrecoPromocaoRevenda = QStringLiteral("R$ Prom Revenda");
    // The program's picture store stands behind the shell: here the
    // buttons wear the glyphs of the program folder.
    m_botoes = Vizinhos().Botoes;
    Vizinhos().Botoes = [](const QString& nome) { return FiguraDoBotao(nome); };
  }
  void TearDown() override {
    // A register a test left open goes with it, before the printer it may
    // still talk to: the next test of the program finds no window of it.
    delete Balcao;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Vizinhos().Botoes = m_botoes;
    GrImpFiscal = nullptr;
    camada.reset();
    ImpressoraFiscal.clear();
    Db.reset();
    TesteComBanco::TearDown();
  }
  // A fiscal printer on this terminal (the PAF edition): the emulated
  // model (a Bematech unless given) and, unless `codigos` is false, the tax
  // code 01 at 17 % (the Daruma printers name it by its position, "01").
  void ComImpressoraFiscal(bool codigos = true, const QString& modelo = QStringLiteral("Bematech - MP4000 TH FI")) {
    Proceda->VersaoEspecial.Text = QStringLiteral("PAF");
    Db->CriaImpFiscal();
    Db->CriaCaixa();
    Db->CriaSint60A();
    if (codigos)
      Local(QStringLiteral("insert into tributo (codigo,codigofiscal) values ('01','%1')")
                .arg(modelo.startsWith(QLatin1String("Daruma")) ? QStringLiteral("01") : QStringLiteral("1700")));
    PrepararImpressoraDeTeste(modelo, Proceda->PastaPrograma());
    ImpressoraFiscal = modelo;
    // As the terminal's configuration sets it with a fiscal printer in the
    // PAF edition: the payment forms on the register's own database.
    ConexaoFormaPagamento = &Proceda->VarnelLocal;
    camada = std::make_unique<TGrImpFiscal>();
    GrImpFiscal = camada.get();
    ASSERT_TRUE(camada->InicializaImpressora());
    Proceda->DataDisplay.Text = QDate::currentDate().toString("dd/MM/yyyy");
    if (!EcfEmulada().Conectada()) EcfEmulada().Conectar("Emul");
  }
  // The register and the fiscal printer of a test gone.
  void FecharCaixa() {
    delete Balcao;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    camada.reset();
    EcfEmulada().UsarArquivo(QString());
  }
  // The register opened (null when the opening refused), with the forms
  // freed later already gone before and after.
  TBalcao* Abrir() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TBalcao* b = TBalcao::Abrir();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return b;
  }
  void Fotografar(TBalcao* b, const QString& arquivo) { FotografarCaixa(b, arquivo); }
  void Local(const QString& sql) { Proceda->VarnelLocal.Executar(sql); }
  // A product of the single company with 100 in stock, and any further
  // columns ("precopromocao=7.5").
  void Produto(const QString& codigo, const QString& descricao, double preco, const QString& extra = QString()) {
    Local(QStringLiteral("insert into estoque (empresa,codigo,descricao,precovenda,tipoproduto,saldo,unidade,"
                         "tributaria,ativo) values ('','%1','%2',%3,'Produto',100,'UN','01','S')")
              .arg(codigo, descricao, QString::number(preco)));
    if (!extra.isEmpty()) Local(QStringLiteral("update estoque set %1 where codigo='%2'").arg(extra, codigo));
  }
  void Tmp(const QString& sql) { Proceda->Tmp.Executar(sql); }
  // What the item's other reads answer from: the customer CONSUMIDOR's
  // table 7 with 00200 at 9,00 (catalogue 10,00), 300 on promotion at 6,00
  // from 01/03/2026 08:00 to 10/03/2026 08:00, 400 at 8,00 charging the
  // ICMS of tax code 02 (18 %, 10 % off the base) with a 2 % commission of
  // its own, 500 at 3,00 (factory code 7891234500005) with 0,30 of
  // commission a unit, and the seller JOAO at 5 %.
  void SemearLeiturasDoItem() {
    Db->CriaEstoquePreco();
    const char* const produtos[][4] = {
        {"00200", "ARROZ", "10", ""},
        {"300", "FEIJAO", "7", "PrecoPromocao=6,PromocaoInicio='2026-03-01 08:00:00',PromocaoFim='2026-03-10 08:00:00'"},
        {"400", "OLEO", "8", "cobraricms='T',icms=0,tributaria='02',comissaoproduto=2"},
        {"500", "SAL", "3", "comissaovalorproduto=0.3,codigofornecedor='7891234500005'"}};
    for (const auto& p : produtos) {
      Local(QStringLiteral("insert into estoque (empresa,codigo,descricao,precovenda,tipoproduto,saldo,unidade,"
                           "tributaria,ativo) values ('','%1','%2',%3,'Produto',100,'UN','01','S')")
                .arg(QString::fromLatin1(p[0]), QString::fromLatin1(p[1]), QString::fromLatin1(p[2])));
      if (*p[3]) Local(QStringLiteral("update estoque set %1 where codigo='%2'").arg(QString::fromLatin1(p[3]), QString::fromLatin1(p[0])));
    }
    Local("insert into tributo (codigo,icms,reducao) values ('02',18,10)");
    Local("update vendedor set percentual=5 where nome='JOAO'");
    Local("insert into cliente (fantasia,tabelapreco) values ('CONSUMIDOR','7')");
    Local("insert into estoquepreco (TabelaCodigo,Codigo,Preco) values (7,'00200',9)");
  }
  // Items typed one after another by `digitar`, each after the rows another
  // window wrote (`DeOutraJanela`: the values of an insert into the item
  // table's `colunas`; null: none): each sends at most its statements and
  // leaves the rows held (`itens`) and the grid's lines the table's.
  struct ItemSeguido {
    const char* Entrada;
    const char* DeOutraJanela;
    int Comandos;
  };
  void ItensSeguidos(std::initializer_list<ItemSeguido> casos, const QString& colunas, TRegistroEditavel& itens,
                     const QTableWidget& grade, const std::function<void(const QString&)>& digitar) {
    for (const ItemSeguido& c : casos) {
      SCOPED_TRACE(c.Entrada);
      if (c.DeOutraJanela)
        Local(QStringLiteral("insert into itbalcao (") + colunas + QStringLiteral(") values ") + c.DeOutraJanela);
      SondaDoBanco() = SondaBanco{};
      digitar(QString::fromUtf8(c.Entrada));
      EXPECT_LE(SondaDoBanco().Comandos, c.Comandos);
      TConsulta lida(&Proceda->VarnelLocal);
      lida.SetSQL("select * from itbalcao order by recno");
      lida.Open();
      EXPECT_EQ(LinhasDaConsulta(itens.Consulta), LinhasDaConsulta(lida));
      EXPECT_EQ(grade.rowCount(), lida.RecordCount());
    }
  }
  // The last item row: its codes, then price, total, ICMS, base reduction,
  // commission and commission value as general numbers ("8,5|...").
  QString UltimoItem() {
    TConsulta q(&Proceda->VarnelLocal);
    q.SetSQL("select codigo,codigofornecedor,precovenda,total,icms,reducaobase,comissao,vlcomissao from itbalcao "
             "order by recno desc limit 1");
    q.Open();
    if (q.Eof()) return QString();
    QStringList r{q.Fields(0).AsString(), q.Fields(1).AsString()};
    for (int i = 2; i < 8; ++i) r << RotinasNumero::TextoGeral(q.Fields(i).AsFloat());
    return r.join('|');
  }
  QString V(const QString& sql) { return Valor(sql, Nome()); }
  // Terminal options on (keys in any case).
  void Opcoes(QStringList chaves) {
    for (QString& c : chaves) c = c.toLower();
    chaves.sort();
    Proceda->ListaConfigLocal = chaves;
  }
  void Direitos(QStringList chaves) {
    for (QString& c : chaves) c = c.toLower();
    chaves.sort();
    Proceda->ListaDireitos = chaves;
  }

  std::unique_ptr<TGenericoDb> Db;
  std::unique_ptr<TGrImpFiscal> camada;
  std::function<QPixmap(const QString&)> m_botoes;
};
