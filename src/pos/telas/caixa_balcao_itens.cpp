// Item entry at the counter station: the keys of the entry field, the
// quantity prefix, the look-up of a typed or scanned code (scale label,
// zero-padded product code of the same length, factory code, kit, serial
// range, serial barcode), the checks and values of the product (inactive,
// its note, stock, minimum, ICMS, commission, the customer's price, the
// dollar rate, the price tier), the item row appended or joined to the line
// of the same product, the factory-code panel, kits, the product search, the
// seller and the price tier. Posting the row runs the sale data module's
// rules.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>

#include "fiscal_printer/gr_imp_fiscal.h"
#include "pos/caixa_db.h"
#include "pos/dados/consultas_venda.h"
#include "pos/ganchos_balcao.h"
#include "pos/ganchos_itens_caixa.h"
#include "pos/regras/itens_caixa.h"
#include "pos/regras/kit_caixa.h"
#include "pos/telas/caixa_balcao.h"
#include "pos/telas/balcao.h"
#include "pos/telas/kit_tmp.h"
#include "pos/telas/lista_produtos_caixa.h"
#include "pos/telas/passos_venda.h"
#include "schema/generico_db.h"
#include "shared/dados/configuracao.h"
#include "shared/localizar.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_data.h"
#include "shared/rotinas_texto.h"
#include "shared/sql_valores.h"
#include "shared/variaveis.h"
#include "shared/vizinhos.h"
#include "stock/produto_venda.h"

namespace {

using ParametrosBalcao = QList<QPair<QString, QVariant>>;

TFormProceda& hubItensBalcao() { return *FormProceda; }
QString apelidoItensBalcao() { return FormProceda ? FormProceda->ApelidoUsuario.Text : QString(); }
int decimaisItensBalcao() { return TFormProceda::DecimaisConfigurados(); }

void avisoItensBalcao(const QString& texto, const QString& titulo = QStringLiteral("Atenção"),
                      const QString& tipo = QStringLiteral("OK")) {
  MostrarMensagem(texto.startsWith(QLatin1Char(',')) ? apelidoItensBalcao() + texto : texto, titulo, tipo);
}

// One row of a bound query (the network database unless another is
// given); no row when none or when the statement failed (logged).
struct LinhaBalcao {
  bool Achou = false;
  QStringList Valores;
  QString operator[](int i) const { return Valores.value(i); }
  double Numero(int i) const { return QString(Valores.value(i)).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); }
};
LinhaBalcao linhaBalcao(const QString& sql, const ParametrosBalcao& parametros, TConexao* conexao = nullptr) {
  LinhaBalcao l;
  TFormProceda& p = hubItensBalcao();
  try {
    TConsulta q(conexao ? conexao : &p.VarnelRede);
    q.SetSQL(sql);
    for (const auto& [nome, valor] : parametros) q.ParamByName(nome) = valor;
    q.Open();
    if (q.Eof()) return l;
    l.Achou = true;
    for (int i = 0; i < q.FieldCount(); ++i) l.Valores << q.Fields(i).AsString();
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("localizar free"), sql + QLatin1Char('\n') + e.Mensagem);
  }
  return l;
}

// The product of the entry, all its columns (the data module's query, which
// the posting rules read).
bool abrirProdutoBalcao(const QString& recno) {
  TConsulta& estoque = CaixaDb->Estoque;
  try {
    estoque.Connection = &hubItensBalcao().VarnelRede;
    estoque.SetSQL(QStringLiteral("select * from estoque where recno=:r"));
    estoque.ParamByName(QStringLiteral("r")) = recno;
    estoque.Open();
  } catch (const ErroBanco& e) {
    hubItensBalcao().RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
    return false;
  }
  return !estoque.Eof();
}
QString produtoTexto(const char* coluna) { return TCaixaDb::CampoTexto(CaixaDb->Estoque, coluna); }
double produtoNumero(const char* coluna) { return TCaixaDb::CampoNumero(CaixaDb->Estoque, coluna); }

// The company of the entry in progress.
QString empresaEntradaBalcao;

// The data module's product query holds the row the entry in progress has
// just read.
bool produtoDaEntradaBalcao = false;
// What the entry in progress has read of the terminal's tables for its
// product; not read: nothing.
TCaixaDb::TLidoDoItem localDaEntradaBalcao;

// Two key texts as the database compares them (case and trailing blanks
// aside).
bool mesmoTextoBalcao(QString a, QString b) {
  while (a.endsWith(QLatin1Char(' '))) a.chop(1);
  while (b.endsWith(QLatin1Char(' '))) b.chop(1);
  return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The data module's posting rules detached while a kit is expanded, put
// back however the expansion ends.
class RegrasSuspensasBalcao {
public:
  explicit RegrasSuspensasBalcao(TRegistroEditavel& it)
      : m_it(it), m_antes(it.AntesGravar), m_depois(it.DepoisGravar) {}
  ~RegrasSuspensasBalcao() { Restaurar(); }
  void Suspender() {
    m_it.AntesGravar = nullptr;
    m_it.DepoisGravar = nullptr;
  }
  void Restaurar() {
    m_it.AntesGravar = m_antes;
    m_it.DepoisGravar = m_depois;
  }

private:
  TRegistroEditavel& m_it;
  std::function<bool()> m_antes;
  std::function<void()> m_depois;
};

}  // namespace

// ---------------------------------------------------------------------------
// The data module's steps that reach this screen

void TCaixaBalcao::ligarItens() {
  if (!CaixaDb) return;
  TCaixaDb& db = *CaixaDb;
  db.InstalarRegrasLancamento();
  // The counter's sale is written through its item set alone (every other
  // route reads the rows again): a posted item joins the rows held without
  // the whole sale being read again.
  db.ItBalcao.SoEscritaPorAqui = true;
  // Each item's insert checks that the table still holds the rows held:
  // no read of the terminal's tables before it.
  db.ItBalcao.ConferirNaInsercao = true;
  TCaixaDb::TelaDosItens& t = db.Tela;
  t = TCaixaDb::TelaDosItens{};
  t.SaldoDisponivel = [this](const QString& codigo, qint64 excluido, double qtde) {
    return SaldoDisponivel(codigo, excluido, qtde);
  };
  // After a posted item (and a discarded one), whose rows the item set has
  // just taken.
  t.SomaTotal = [this] {
    SomaTotal(true);
    QtdeDisplay->setText(QStringLiteral("1"));
  };
  t.SaldoVisivel = [this] { return !PnSaldo->isHidden(); };
  t.MostrarSaldo = [this](const QString& texto) { PnSaldo->setText(texto); };
  t.FocarEntrada = [this] { TFormProceda::FocaControle(DEntrada); };
  t.NomeCliente = [this] { return NomeCliente->text(); };
}

// ---------------------------------------------------------------------------
// Keys of the entry field

void TCaixaBalcao::LancarTexto(const QString& texto) {
  DEntrada->setText(texto);
  QChar enter(QLatin1Char('\r'));
  DEntradaKeyPress(enter);
}

void TCaixaBalcao::DEntradaKeyPress(QChar& tecla) {
  TFormProceda& p = hubItensBalcao();
  TEstadoBalcao& e = EstadoBalcao();
  ReiniciarTimer(p.TempoFilme);
  // 1. Esc leaves the counter.
  if (tecla == QChar(0x1b)) {
    tecla = QChar();
    SairClick();
    return;
  }
  // 2. A line feed only from a reader.
  if (tecla == QLatin1Char('\n') && e.LeitorSerial.trimmed().isEmpty()) {
    tecla = QChar();
    return;
  }
  // 3. The company of the entry.
  if (!p.EmpresaCaptura.Text.trimmed().isEmpty()) {
    empresaEntradaBalcao = p.EmpresaCaptura.Text;
    p.EmpresaBaixa.Text.clear();
  } else {
    empresaEntradaBalcao = p.EmpresaPadrao.Text;
  }
  DbgVenda->setEnabled(true);
  // 4. A sale has a customer and a seller before its first item. They are
  // asked when a code is entered, not at its first key: a barcode's keys
  // come faster than a window opens, and the code stays whole in the entry
  // while they are chosen. Without both the code waits there. A quantity
  // ("*2") is no code: it is taken at once and the customer is asked at the
  // code that follows it.
  const bool enter = tecla == QLatin1Char('\r');
  const QString entrada = DEntrada->text().trimmed();
  if (enter && !entrada.isEmpty() && !entrada.contains(QLatin1Char('*')) && !clienteEVendedorDaVenda()) {
    tecla = QChar();
    TFormProceda::FocaControle(DEntrada);
    return;
  }
  // 5 to 7.
  if (enter) {
    tecla = QChar();
    entradaEnter();
  } else if (tecla == QLatin1Char('.') && !DEntrada->text().startsWith(QLatin1Char('*'))) {
    // A point stays a point outside a quantity.
  } else if (FiltrarTeclaEntrada(tecla, !e.LeitorSerial.trimmed().isEmpty()) == TeclaEntrada::Descartar) {
    tecla = QChar();
  }
  // 8.
  if (p.VersaoEspecial.Text == QLatin1String("PAF") && MetodoAproximacao != QLatin1String("A"))
    e.QuantidadeMultiplicar = TFormProceda::Arredondar(3, e.QuantidadeMultiplicar);
  QtdeDisplay->setText(TextoQuantidade(e.QuantidadeMultiplicar));
  p.EmpresaCaptura.Text.clear();
  if (enter && DEntrada->text().isEmpty()) TFormProceda::FocaControle(DEntrada);
}

bool TCaixaBalcao::clienteEVendedorDaVenda() {
  if (NomeCliente->text().trimmed().isEmpty()) GanchosDoBalcao().VerCliente(this);
  if (NomeCliente->text().trimmed().isEmpty()) return false;
  if (NomeVendedor->text().trimmed().isEmpty()) VendedorClick();
  return !NomeVendedor->text().trimmed().isEmpty();
}

void TCaixaBalcao::entradaEnter() {
  TFormProceda& p = hubItensBalcao();
  TEstadoBalcao& e = EstadoBalcao();
  const QString texto = DEntrada->text().trimmed();
  // A row still waiting for its factory code goes in first.
  gravarItemPendente();
  // 1.
  const bool combustivel = Variaveis && Variaveis->SistemaAtivo == QStringLiteral("Lume Negro");
  if (texto.isEmpty() && !combustivel) return;
  // The terminal's scratch tables hold one sale at a time: the register
  // beside the counter keeps its sale until it is paid.
  if (Balcao && Balcao->VendaEmAndamento()) {
    MostrarMensagem(apelidoItensBalcao() + QStringLiteral(", o caixa deste terminal tem uma venda em andamento: conclua "
                                                          "ou cancele a venda do caixa antes de vender no balcão !!!"),
                    QStringLiteral("Atenção"), QStringLiteral("OK"));
    TFormProceda::FocaControle(DEntrada);
    return;
  }
  // 2. In the PAF edition the fiscal printer must be ready.
  if (p.VersaoEspecial.Text == QLatin1String("PAF") && GrImpFiscal) {
    if (!GrImpFiscal->VerificaErroImpressora()) {
      MostrarMensagem(QStringLiteral("A impressora fiscal está em erro, favor verificar os cabos e tentar novamente"),
                      QStringLiteral("Impressora Fiscal"), QStringLiteral("OK"));
      return;
    }
    if (!GrImpFiscal->VerificaImpressoraFiscal()) return;
  }
  if (texto.isEmpty()) return;
  // 3. The quantity for the next item.
  if (texto.contains(QLatin1Char('*'))) {
    const Multiplicador m = LerMultiplicador(texto);
    if (m.Estado == Multiplicador::Valido) {
      e.QuantidadeMultiplicar = m.Valor;
      DEntrada->clear();
    } else if (m.Estado == Multiplicador::Zero) {
      avisoItensBalcao(QStringLiteral(", Informe a Quantidade a multiplicar !!!"));
    } else {
      avisoItensBalcao(QStringLiteral(", a Quantidade a multiplicar não pode ser negativa !!!"));
    }
    return;
  }
  // 4.
  lancarCodigo(texto);
}

// ---------------------------------------------------------------------------
// The code and the item

void TCaixaBalcao::lancarCodigo(QString codigo) {
  TFormProceda& p = hubItensBalcao();
  TCaixaDb& db = *CaixaDb;
  TEstadoBalcao& e = EstadoBalcao();
  const QString empresa = empresaEntradaBalcao;
  const ParametrosBalcao chave{{QStringLiteral("c"), codigo}, {QStringLiteral("e"), empresa}};
  const QString porCodigo = QStringLiteral("select recno,codigo from estoque where codigo=:c and empresa=:e limit 0,1");
  auto parar = [this](const QString& mensagem) {
    if (!mensagem.isEmpty()) avisoItensBalcao(mensagem);
    TFormProceda::FocaControle(DEntrada);
  };

  // --- finding the product ---------------------------------------------------------
  // The label's keys, or the padded codes and the factory code, in one read
  // through the product's own indexes, each row saying which it matched,
  // with what the item reads next of the product (the customer's price in
  // his table and the seller's commission as far as the sale does not know
  // them, the day's dollar rate); the first that the order of the steps
  // accepts is the product.
  const QString vendedor = NomeVendedor->text().trimmed();
  const QString cliente = NomeCliente->text().trimmed();
  TConsulta& estoque = db.Estoque;
  const QString extras =
      db.ColunasDaVenda(QStringLiteral("estoque.codigo"), cliente, p.EmpresaPadrao.Text, vendedor) +
      (ConverterDolar ? QString()
                      : QStringLiteral(",(select d.valor from dolar d where d.data=:dd limit 0,1) as cotacao_dolar"));
  // Whether the product's row came with the columns of the other reads (a
  // read that fails with them, a table missing, is made without them, and
  // each is then read on its own).
  bool comExtras = true;
  auto lerProdutos = [&](const QString& onde, const ParametrosBalcao& chaves) {
    auto vincular = [&](const QString& colunas) {
      estoque.SetSQL(QStringLiteral("select estoque.codigo=:c as por_codigo,estoque.codigofornecedor=:c as "
                                    "por_fabrica,estoque.*") +
                     colunas + QStringLiteral(" from estoque where estoque.empresa=:e and (") + onde +
                     QLatin1Char(')'));
      for (const auto& [nome, valor] : chaves) estoque.ParamByName(nome) = valor;
      estoque.ParamByName(QStringLiteral("e")) = empresa;
      db.VincularDaVenda(estoque, cliente, p.EmpresaPadrao.Text, vendedor);
      estoque.ParamByName(QStringLiteral("dd")) = RotinasData::DataIso(p.DataDisplay.Text);
    };
    try {
      estoque.Connection = &p.VarnelRede;
      vincular(extras);
      try {
        estoque.Open();
      } catch (const ErroBanco& erro) {
        p.RegistraLog(QStringLiteral("localizar free"), erro.Mensagem);
        comExtras = false;
        vincular(QString());
        estoque.Open();
      }
      return true;
    } catch (const ErroBanco& erro) {
      p.RegistraLog(QStringLiteral("localizar free"), erro.Mensagem);
      return false;
    }
  };
  // The first row, by record number, that matched by a column (0: none).
  auto primeiraPor = [&estoque](const char* coluna) {
    int linha = 0;
    qint64 menor = 0;
    for (estoque.First(); !estoque.Eof(); estoque.Next()) {
      if (estoque.FieldByName(QString::fromLatin1(coluna)).AsInteger() != 1) continue;
      const qint64 r = estoque.FieldByName(QStringLiteral("recno")).AsInteger();
      if (!linha || r < menor) {
        linha = estoque.RecNo();
        menor = r;
      }
    }
    return linha;
  };
  QString recno, serial;
  bool produtoLido = false;
  const bool etiqueta = EhEtiquetaBalanca(codigo, e.CodigoFilizola, e.CodigoToledo, e.CodigoPesagemAutomatico);
  if (etiqueta) {
    // 1. A scale label: the product by the label's first characters, its
    // code first, else its factory code.
    const bool filizola = !e.CodigoFilizola.isEmpty();
    if (!filizola && !e.CodigoPesagemAutomatico.trimmed().isEmpty()) return;
    const QString parte = codigo.left(filizola ? 5 : 7);
    int linha = 0;
    if (lerProdutos(QStringLiteral("estoque.codigo=:c or estoque.codigofornecedor=:c"), {{QStringLiteral("c"), parte}}))
      if (!(linha = primeiraPor("por_codigo"))) linha = primeiraPor("por_fabrica");
    if (!linha)
      return parar(filizola ? QStringLiteral(", Código do produto Filizola não Existe.")
                            : QStringLiteral(", Código do produto Toledo não Existe."));
    estoque.SetRecNo(linha);
    recno = produtoTexto("recno");
    produtoLido = true;
  } else {
    // 2. The product code, with up to four zeros in front: the first that
    // exists (the first by record number of one stored code), taken only
    // when its stored code is as long as the entry.
    const QStringList codigos = CodigosComZeros(codigo);
    int indice = -1, achado = 0;
    qint64 recnoAchado = 0;
    ParametrosBalcao chaves{{QStringLiteral("c"), codigo}};
    for (int i = 0; i < codigos.size(); ++i) chaves << qMakePair(QStringLiteral("c%1").arg(i), QVariant(codigos[i]));
    const bool lidos =
        lerProdutos(QStringLiteral("estoque.codigo in (:c0,:c1,:c2,:c3,:c4) or estoque.codigofornecedor=:c"), chaves);
    for (estoque.First(); lidos && !estoque.Eof(); estoque.Next()) {
      const QString guardado = produtoTexto("codigo");
      const qint64 r = estoque.FieldByName(QStringLiteral("recno")).AsInteger();
      for (int i = 0; i < codigos.size(); ++i)
        if ((guardado.compare(codigos[i], Qt::CaseInsensitive) == 0 ||
             guardado.trimmed().compare(codigos[i], Qt::CaseInsensitive) == 0) &&
            (indice < 0 || i < indice || (i == indice && r < recnoAchado))) {
          indice = i;
          achado = estoque.RecNo();
          recnoAchado = r;
        }
    }
    if (achado) {
      estoque.SetRecNo(achado);
      codigo = codigos[indice];
      DEntrada->setText(codigo);
      if (produtoTexto("codigo").size() != codigo.size()) return;
      recno = produtoTexto("recno");
      produtoLido = true;
    } else if (const int fabrica = lidos ? primeiraPor("por_fabrica") : 0) {
      // 3. The factory code, as long as the entry.
      estoque.SetRecNo(fabrica);
      if (produtoTexto("codigofornecedor").size() != codigo.size()) return;
      recno = produtoTexto("recno");
      produtoLido = true;
    }
    if (recno.isEmpty()) {
      // 4. A kit.
      if (linhaBalcao(QStringLiteral("select recno from kit where kitcodigo=:c and empresa=:e limit 0,1"), chave).Achou) {
        LancarKit();
        return;
      }
      // 5. A range of serial numbers.
      if (m_controleSerial && codigo.contains(QLatin1Char('-'))) {
        const auto faixa = LerFaixaSerial(codigo);
        GanchosDoBalcao().LancarSerial(this, faixa->Primeiro, faixa->Ultimo);
        return;
      }
      // 6. A serial barcode: its product, sold through that serial.
      const LinhaBalcao serie = linhaBalcao(
          QStringLiteral("select codigo from serie where empresa=:e and codigobarra=:c limit 0,1"), chave);
      if (serie.Achou) {
        const LinhaBalcao produto =
            linhaBalcao(porCodigo, {{QStringLiteral("c"), serie[0]}, {QStringLiteral("e"), empresa}});
        if (!produto.Achou) return;
        serial = codigo;
        codigo = produto[1];
        DEntrada->setText(codigo);
        recno = produto[0];
      }
    }
    // 7.
    if (recno.isEmpty()) return parar(QStringLiteral(", Código do produto não Existe, Verifique !!!"));
  }
  if (produtoLido && comExtras) db.GuardarDaVenda(estoque, cliente, p.EmpresaPadrao.Text, vendedor);
  if (!produtoLido && !abrirProdutoBalcao(recno)) return parar(QString());
  const bool extrasLidos = produtoLido && comExtras;
  struct ProdutoDaEntradaBalcao {
    explicit ProdutoDaEntradaBalcao(bool lido) { produtoDaEntradaBalcao = lido; }
    ~ProdutoDaEntradaBalcao() {
      produtoDaEntradaBalcao = false;
      if (CaixaDb) CaixaDb->SituacaoLida.clear();
      localDaEntradaBalcao = TCaixaDb::TLidoDoItem{};
    }
  } produtoDaEntrada(true);
  // What the item reads of the terminal's own tables, in one read: the
  // product's quantity already on the sale (the stock check) and its tax
  // code.
  localDaEntradaBalcao = db.LerLidoDoItem(produtoTexto("codigo"), std::nullopt, produtoTexto("tributaria"));

  // --- writing the item ------------------------------------------------------------
  const QString codigoProduto = produtoTexto("codigo");
  // 1.
  if (produtoTexto("ativo") == QLatin1String("N"))
    return parar(QStringLiteral(", Produto Inativo. Verifique no Cadastro de Estoque !!!"));
  // 2.
  if (!produtoTexto("observacao").trimmed().isEmpty())
    MostrarMensagem(produtoTexto("observacao"), QStringLiteral("Informativo"), QStringLiteral("OK"));
  // 3.
  if (!etiqueta && !SaldoDisponivel(codigoProduto, 0, e.QuantidadeMultiplicar)) return parar(QString());
  // 4.
  const QString tipoProduto = produtoTexto("tipoproduto");
  const double minimo = produtoNumero("minimo"), saldo = produtoNumero("saldo");
  if (minimo > 0 && !p.EhConfigLocal(QStringLiteral("AlertaSaldoNegativo")) &&
      (tipoProduto == QLatin1String("Produto") || tipoProduto == QStringLiteral("Matéria Prima")) && minimo > saldo)
    avisoItensBalcao(QStringLiteral(", Estoque abaixo do mínimo. Saldo [ ") + TextoQuantidade(saldo) +
                     QStringLiteral(" ] Estoque Mínimo [ ") + TextoQuantidade(minimo) + QStringLiteral(" ] !!!"));
  // 5. ICMS.
  const TCaixaDb::TLidoDoItem& local = localDaEntradaBalcao;
  const IcmsItem icms = IcmsDoItem(produtoTexto("cobraricms"), produtoNumero("icms"), produtoNumero("reducaobase"),
                                   local.TributoAchou, local.Icms, local.Reducao, e.IcmsEstadoCliente);
  // 6. Commission of the seller: the seller the search offers, an employee
  // of no company selling for every company (the shop's first user, who
  // logs in by her nickname, among them).
  Comissao comissao;
  const QVariant percentualLido =
      extrasLidos ? db.PercentualVendedor(estoque, p.EmpresaPadrao.Text, vendedor) : QVariant();
  const LinhaBalcao linhaVendedor =
      extrasLidos ? LinhaBalcao{!percentualLido.isNull(), {percentualLido.toString()}}
                  : linhaBalcao(QStringLiteral("select percentual from vendedor where (empresa=:e or empresa is null or "
                                               "empresa='') and (nome=:n or apelido=:n) order by nome=:n desc limit 0,1"),
                                {{QStringLiteral("e"), p.EmpresaPadrao.Text}, {QStringLiteral("n"), vendedor}});
  if (!linhaVendedor.Achou)
    AvisarVendedorNaoEncontrado(vendedor, p.EmpresaPadrao.Text);
  else
    comissao = ComissaoDoItem(linhaVendedor.Numero(0), produtoNumero("comissaoproduto"),
                              produtoNumero("comissaovalorproduto"));
  // 7. The customer's price, in reais.
  // The customer's price: his table's, else a promotion in force, else the
  // price given; from the product's row when the look-up read it.
  const auto precoDoCliente = [&](double padrao) {
    if (!extrasLidos) return PrecoVendaCliente(cliente, codigoProduto, produtoTexto("empresa"), padrao);
    return PrecoVendaClienteLido(TCaixaDb::PrecoTabelaLido(estoque),
                                 estoque.FieldByName(QStringLiteral("promocaoinicio")).AsDateTime(),
                                 estoque.FieldByName(QStringLiteral("promocaofim")).AsDateTime(),
                                 produtoNumero("precopromocao"), padrao);
  };
  const double catalogo = produtoNumero("precovenda");
  double preco = precoDoCliente(catalogo);
  double cotacao = 0;
  if (!ConverterDolar) {
    const LinhaBalcao dolar =
        extrasLidos ? LinhaBalcao{!estoque.FieldByName(QStringLiteral("cotacao_dolar")).IsNull(),
                                  {produtoTexto("cotacao_dolar")}}
                    : linhaBalcao(QStringLiteral("select valor from dolar where data=:d limit 0,1"),
                                  {{QStringLiteral("d"), RotinasData::DataIso(p.DataDisplay.Text)}});
    cotacao = dolar.Achou ? dolar.Numero(0) : 0;
    preco = TFormProceda::Arredonda2(dolar.Achou ? cotacao * preco : preco);
  }
  if (m_opcoes.GrPagamentoPrecoPercentual && !p.PrecoVenda.Text.trimmed().isEmpty())
    preco = TFormProceda::TextoParaValor(p.PrecoVenda.Text);
  // 8.
  if (m_exigeConfirmacao &&
      !ConfirmaProdutoCaptura(codigoProduto, produtoTexto("descricao"), p.EmpresaCaptura.Text, TextoDinheiro(preco, 2),
                              produtoTexto("codigofornecedor")))
    return parar(QString());
  // 9. The row: the product's line again, or a new one.
  TRegistroEditavel& it = db.ItBalcao;
  bool juntou = false;
  if (m_juntarItens) {
    QString linha;
    LocalizarCampos(QStringLiteral("itbalcao"), p.VarnelLocal, QStringLiteral("codigo"), codigoProduto,
                    QStringLiteral("recno,codigo"), QStringLiteral(" coalesce(imprimiu,'')<>'E'"), linha);
    juntou = !linha.isEmpty() && it.IrPara(linha.toLongLong()) && it.Editar();
  }
  // 10.
  if (!db.CfBalcao.Vazio() && !db.CfBalcao.Texto(QStringLiteral("tipovenda")).isEmpty()) {
    db.CfBalcao.DefinirValor(QStringLiteral("tipovenda"), QString());
    try {
      db.CfBalcao.Gravar();
    } catch (const ErroBanco& erro) {
      p.RegistraLog(QStringLiteral("Executa Sql Local"), erro.Mensagem);
    }
  }
  if (!juntou && !it.Inserir()) return parar(QString());
  it.DefinirValor(QStringLiteral("codigo"), codigoProduto);
  it.DefinirValor(QStringLiteral("codigofornecedor"), serial.isEmpty() ? produtoTexto("codigofornecedor") : serial);
  it.DefinirValor(QStringLiteral("empresa"), p.EmpresaCaptura.Text);
  it.DefinirValor(QStringLiteral("empresabaixa"), p.EmpresaCaptura.Text);
  for (const char* c : {"classificacaofiscal", "indic_producao", "descricao", "detalhada", "ipi"})
    it.DefinirValor(QString::fromUtf8(c), produtoTexto(c));
  it.DefinirValor(QStringLiteral("indic_arrend_truc"), produtoTexto("indic_arredondamento"));
  it.DefinirValor(QStringLiteral("icms"), icms.Icms);
  it.DefinirValor(QStringLiteral("reducaobase"), icms.ReducaoBase);
  it.DefinirValor(QStringLiteral("precovenda"), preco);
  if (!etiqueta) {
    // 11. An ordinary item; a weighed product takes the scale's weight.
    if (produtoTexto("pesavel") == QLatin1String("S")) {
      if (Balanca == QLatin1String("C&F P15")) {
        if (PesoLiquido->text() != QLatin1String("0,000"))
          e.QuantidadeMultiplicar = TFormProceda::TextoParaValor(PesoLiquido->text());
        PesoLiquido->setText(QStringLiteral("0,000"));
      } else if (!Balanca.trimmed().isEmpty()) {
        const double peso = GanchosDoBalcao().PesoBalanca(Balanca);
        if (peso > 0) {
          e.QuantidadeMultiplicar = peso;
          PesoLiquido->setText(TextoDinheiro(peso, 3));
        }
      }
    }
    const double parcela = TFormProceda::Arredonda2(e.QuantidadeMultiplicar * preco);
    if (juntou) {
      it.DefinirValor(QStringLiteral("qtde"), it.Numero(QStringLiteral("qtde")) + e.QuantidadeMultiplicar);
      it.DefinirValor(QStringLiteral("total"), it.Numero(QStringLiteral("total")) + parcela);
    } else {
      it.DefinirValor(QStringLiteral("qtde"), e.QuantidadeMultiplicar);
      it.DefinirValor(QStringLiteral("total"), parcela);
    }
  } else {
    // 12. A priced scale label: the total printed on it gives the quantity.
    const QString mostrado = QtdeDisplay->text();
    auto etiquetaComTotal = [&](double totalEtiqueta, bool conferirSaldo) {
      double qtde = mostrado != QLatin1String("1") ? TFormProceda::TextoParaValor(mostrado)
                                                    : TFormProceda::QuantidadePorValor(totalEtiqueta, preco);
      e.QuantidadeMultiplicar = qtde;
      if (conferirSaldo && !SaldoDisponivel(codigoProduto, 0, qtde)) return false;
      double total = TFormProceda::Arredonda2(qtde * preco);
      if (total == 0) {
        qtde = e.QuantidadeMultiplicar = TFormProceda::TextoParaValor(mostrado);
        it.DefinirValor(QStringLiteral("precovenda"), preco);
        total = preco;
      }
      it.DefinirValor(QStringLiteral("qtde"), qtde);
      it.DefinirValor(QStringLiteral("total"), total);
      return true;
    };
    if (!e.CodigoFilizola.isEmpty()) {
      if (!etiquetaComTotal(ValorEtiquetaBalanca(codigo).value_or(0), true)) {
        it.Cancelar();
        return parar(QString());
      }
    }
    if (!e.CodigoToledo.isEmpty() && e.CodigoPesagemAutomatico.trimmed().isEmpty()) {
      bool numero = false;
      const double centavos = codigo.mid(7, 5).toDouble(&numero);
      etiquetaComTotal(numero ? centavos / 100 : it.Numero(QStringLiteral("total")), false);
    }
  }
  // 13.
  it.DefinirValor(QStringLiteral("sittrib"), produtoTexto("tributaria"));
  it.DefinirValor(QStringLiteral("unidade"), produtoTexto("unidade"));
  it.DefinirValor(QStringLiteral("tipo"), QStringLiteral("B"));
  it.DefinirValor(QStringLiteral("comissao"), comissao.Percentual);
  auto comissaoPorValor = [&] {
    const double vl = TFormProceda::Arredondar(decimaisItensBalcao(), it.Numero(QStringLiteral("qtde")) * comissao.ValorUnitario);
    const double total = it.Numero(QStringLiteral("total"));
    it.DefinirValor(QStringLiteral("vlcomissao"), vl);
    it.DefinirValor(QStringLiteral("comissao"), total != 0 ? vl * 100 / total : 0.0);
  };
  if (comissao.ValorUnitario > 0) comissaoPorValor();
  it.DefinirValor(QStringLiteral("vendedor"), vendedor);
  it.DefinirValor(QStringLiteral("tipoproduto"), tipoProduto.left(1));
  it.DefinirValor(QStringLiteral("formapagamento"), p.FormaPagamento.Text);
  // 14. The dollar factor and the price tier.
  double fator = 1;
  if (!ConverterDolar) {
    if (cotacao > 0)
      fator = cotacao;
    else
      MostrarMensagem(QStringLiteral("Data sem Valor do Dolar não Cadastrada !!!"), QStringLiteral("Atenção"),
                      QStringLiteral("ERRO"));
  }
  if (!m_lancandoKit && !m_opcoes.GrPagamentoPrecoPercentual &&
      (produtoNumero("precopromocao") > 0 || produtoNumero("precorevenda") > 0 ||
       produtoNumero("precopromocaorevenda") > 0) &&
      precoDoCliente(0) == 0) {
    p.EscolherPreco(produtoTexto("recno"), e.TipoPreco);
    it.DefinirValor(QStringLiteral("precovenda"), TFormProceda::TextoParaValor(p.PrecoEscolhido.Text) * fator);
  }
  // 15.
  if (it.Numero(QStringLiteral("comissao")) > 0) {
    if (comissao.Percentual > 0)
      it.DefinirValor(QStringLiteral("vlcomissao"),
                      TFormProceda::Arredondar(decimaisItensBalcao(), it.Numero(QStringLiteral("total")) *
                                                                          comissao.Percentual / 100));
    else if (comissao.ValorUnitario > 0)
      comissaoPorValor();
  }
  // 16.
  DEntrada->clear();
  PnProduto->setText(LinhaDoProduto(produtoTexto("descricao"), e.QuantidadeMultiplicar, catalogo, decimaisItensBalcao()));
  e.QuantidadeMultiplicar = 1;
  m_serialPendente = serial;
  m_empresaSerialPendente = empresa;
  // 17. The factory code asked before the row is posted.
  if (m_opcoes.CaixaPedeCodFab) {
    EdCodigoFabrica->clear();
    TFormProceda::CentralizaPainel(PnCodigoFabrica, EdCodigoFabrica, width(), height(), true);
    PnCodigoFabrica->raise();
    TFormProceda::FocaControle(EdCodigoFabrica);
    return;
  }
  gravarItemPendente();
}

bool TCaixaBalcao::gravarItemPendente() {
  if (!CaixaDb || !CaixaDb->ItBalcao.Editando()) return false;
  TRegistroEditavel& it = CaixaDb->ItBalcao;
  const QString serial = m_serialPendente, empresa = m_empresaSerialPendente;
  m_serialPendente.clear();
  bool entrou = false;
  try {
    entrou = it.Gravar();
    if (entrou) m_ultimoItem = it.Recno();
  } catch (const ErroBanco& erro) {
    MostrarMensagem(apelidoItensBalcao() + QStringLiteral(", não foi possível gravar o ítem: ") + erro.Mensagem,
                    QStringLiteral("Atenção"), QStringLiteral("ERRO"));
    it.Cancelar();
  }
  // The serial sold leaves stock once its item is on the sale.
  if (entrou && !serial.isEmpty())
    ExecutaSql(QStringLiteral("delete from serie where CodigoBarra=") + TextoSql(serial) + QStringLiteral(" and empresa=") +
               TextoSql(empresa));
  if (!entrou) SomaTotal();
  return entrou;
}

// ---------------------------------------------------------------------------
// Stock

bool TCaixaBalcao::SaldoDisponivel(const QString& codigo, qint64 excluido, double qtde) {
  TFormProceda& p = hubItensBalcao();
  struct SaldoBalcao {
    bool Achou = false, Conta = false;
    double Saldo = 0, NaVenda = 0;
  };
  auto ler = [&](bool depoisDaEntrada) {
    SaldoBalcao s;
    // The row the entry has just read by these keys, else the product's.
    const bool doLido = depoisDaEntrada && produtoDaEntradaBalcao && CaixaDb && !CaixaDb->Estoque.Eof() &&
                        mesmoTextoBalcao(produtoTexto("codigo"), codigo) &&
                        mesmoTextoBalcao(produtoTexto("empresa"), p.EmpresaPadrao.Text);
    const LinhaBalcao produto =
        doLido ? LinhaBalcao{true, {produtoTexto("tipoproduto"), produtoTexto("saldo")}}
               : linhaBalcao(QStringLiteral("select tipoproduto,saldo from estoque where codigo=:c and empresa=:e limit 0,1"),
                             {{QStringLiteral("c"), codigo}, {QStringLiteral("e"), p.EmpresaPadrao.Text}});
    s.Achou = produto.Achou;
    // 2, 3. Returned rows, services and sales without stock control pass.
    const bool devolucao = CaixaDb && CaixaDb->ItBalcao.Ativo() &&
                           CaixaDb->ItBalcao.Texto(QStringLiteral("tipo")) == QLatin1String("D");
    s.Conta = produto.Achou && !devolucao && !m_estoqueNegativoOrcamento &&
              (produto[0] == QLatin1String("Produto") || produto[0] == QStringLiteral("Matéria Prima"));
    if (!s.Conta) return s;
    s.Saldo = produto.Numero(1);
    // 4. What the sale already holds of it; returned rows give it back.
    const TCaixaDb::TLidoDoItem& local = localDaEntradaBalcao;
    if (doLido && local.Lido && excluido == 0 && local.Codigo == codigo) {
      s.NaVenda = local.NoCupom;
      return s;
    }
    const LinhaBalcao venda = linhaBalcao(QStringLiteral("select ") + TCaixaDb::SqlNoCupom(false),
                                          {{QStringLiteral("x"), excluido}, {QStringLiteral("c"), codigo}}, &p.VarnelLocal);
    s.NaVenda = venda.Numero(0);
    return s;
  };
  SaldoBalcao s = ler(true);
  if (!s.Conta || s.Saldo >= qtde + s.NaVenda) return true;
  // What the rows held refuse, the table may allow.
  if (CaixaDb && localDaEntradaBalcao.Codigo == codigo && excluido == 0)
    if (const std::optional<double> naVenda = CaixaDb->NoCupomConferido(localDaEntradaBalcao)) {
      s.NaVenda = *naVenda;
      if (s.Saldo >= qtde + s.NaVenda) return true;
    }
  // 5.
  MostrarMensagem(apelidoItensBalcao() + MensagemSaldoInsuficiente(qtde, s.Saldo - s.NaVenda),
                  QStringLiteral("Alerta Saldo"), QStringLiteral("OK"));
  if (MostrarMensagem(apelidoItensBalcao() + QStringLiteral(", deseja que reconte o código [") + codigo +
                          QStringLiteral("] ?"),
                      QStringLiteral("Responda-me"), QStringLiteral("?")) != QLatin1String("SIM"))
    return false;
  p.Aviso(QStringLiteral("Recontando Produto código=") + codigo);
  if (GenericoDb) GenericoDb->ContagemCodigo(codigo, p.EmpresaPadrao.Text, false, false);
  p.Aviso(QString());
  s = ler(false);
  if (!s.Achou) return false;
  if (!s.Conta || s.Saldo >= qtde + s.NaVenda) return true;
  MostrarMensagem(apelidoItensBalcao() + MensagemSaldoInsuficiente(qtde, s.Saldo - s.NaVenda),
                  QStringLiteral("Alerta Saldo"), QStringLiteral("OK"));
  return false;
}

// ---------------------------------------------------------------------------
// Confirmation, factory code, automatic weighing

bool TCaixaBalcao::ConfirmaProdutoCaptura(const QString& codigo, const QString& descricao, const QString& empresa,
                                          const QString& preco, const QString& fabrica) {
  return GanchosDosItens().ConfirmaProduto(QLatin1Char(' ') + codigo, QLatin1Char(' ') + descricao, empresa,
                                           QStringLiteral(" R$ ") + preco,
                                           fabrica.isEmpty() ? QString() : QLatin1Char(' ') + fabrica);
}

void TCaixaBalcao::EdCodigoFabricaKeyPress(QChar& tecla) {
  TeclaCodigoFabrica(tecla, [this] { SigaCodigoFabricaClick(); }, [this] { SaidaClick(); });
}

void TCaixaBalcao::SigaCodigoFabricaClick() {
  const QString codigo = EdCodigoFabrica->text().trimmed();
  if (CaixaDb && CaixaDb->ItBalcao.Editando() && !codigo.isEmpty())
    CaixaDb->ItBalcao.DefinirValor(QStringLiteral("codigofornecedor"), codigo);
  gravarItemPendente();
  SaidaClick();
}

void TCaixaBalcao::Button1Click() {
  EstadoBalcao().QuantidadeMultiplicar = TFormProceda::TextoParaValor(PesoLiquido->text());
  LancarTexto(EstadoBalcao().CodigoPesagemAutomatico);
}

// ---------------------------------------------------------------------------
// Kits

void TCaixaBalcao::KitClick() {
  TFormProceda& p = hubItensBalcao();
  p.Produto.Text.clear();
  TKitTmpForm janela(this);
  janela.MontarKit(p.EmpresaPadrao.Text, QString(), QString(), QString(), QString());
  if (!p.Produto.Text.trimmed().isEmpty()) LancarTexto(p.Produto.Text.trimmed());
  TFormProceda::FocaControle(DEntrada);
}

void TCaixaBalcao::LancarKit() {
  TFormProceda& p = hubItensBalcao();
  TCaixaDb& db = *CaixaDb;
  const bool paf = p.VersaoEspecial.Text == QLatin1String("PAF");
  const QString kit = DEntrada->text().trimmed();
  const QString empresa = empresaEntradaBalcao;
  // 1.
  double kits = TFormProceda::TextoParaValor(QtdeDisplay->text());
  if (kits <= 0) kits = 1;
  QList<ComponenteKit> componentes;
  try {
    componentes = ComponentesDoKit(p.VarnelRede, kit, empresa);
  } catch (const ErroBanco& erro) {
    p.RegistraLog(QStringLiteral("localizar free"), erro.Mensagem);
    return;
  }
  TRegistroEditavel& it = db.ItBalcao;
  m_lancandoKit = true;
  db.LancandoKitSerialBalcao = true;
  {
    RegrasSuspensasBalcao regras(it);
    // 2. Each component through the entry, then its kit price; a refused
    // component ends the expansion (the rules come back all the same).
    for (const ComponenteKit& c : componentes) {
      p.PrecoEscolhido.Text.clear();
      regras.Suspender();
      m_ultimoItem = 0;
      LancarTexto(c.Codigo);
      const qint64 item = m_ultimoItem;
      if (item <= 0) break;
      PrecificarComponenteKit(c, kits, paf, empresa, item);
      it.Atualizar();
      it.Ultimo();
    }
  }
  // 3.
  m_lancandoKit = false;
  db.LancandoKitSerialBalcao = false;
  if (paf) {
    QList<qint64> linhas;
    try {
      TConsulta q(&p.VarnelLocal);
      q.SetSQL(QStringLiteral("select recno from itbalcao where coalesce(imprimiu,'')<>'*' order by recno"));
      q.Open();
      for (; !q.Eof(); q.Next()) linhas << q.Fields(0).AsInteger();
    } catch (const ErroBanco& erro) {
      p.RegistraLog(QStringLiteral("localizar free"), erro.Mensagem);
    }
    for (qint64 r : linhas)
      if (it.IrPara(r) && it.Editar()) {
        try {
          it.Gravar();
        } catch (const ErroBanco& erro) {
          p.RegistraLog(QStringLiteral("Executa Sql Local"), erro.Mensagem);
          it.Cancelar();
        }
      }
  }
  // 4.
  SomaTotal();
}

// ---------------------------------------------------------------------------
// Product search, seller and price tier

void TCaixaBalcao::EstokClick() {
  TFormProceda& p = hubItensBalcao();
  p.Produto.Text.clear();
  GanchosDosItens().ListaProdutos(this, p.EmpresaPadrao.Text, Variaveis ? QString(Variaveis->NomeModulo) : QString(),
                                  QStringLiteral("tipoproduto<>'Patrimônio' and tipoproduto<>'Consumo'"),
                                  m_opcoes.GrPagamentoPrecoPercentual);
  const QString codigo = p.Produto.Text.trimmed();
  if (!PnDesconto->isHidden()) {
    if (auto* campo = PnDesconto->findChild<QLineEdit*>(QStringLiteral("DbCodigo")); campo && !codigo.isEmpty()) {
      campo->setText(codigo);
      TFormProceda::FocaControle(campo);
    }
    return;
  }
  if (!codigo.isEmpty()) LancarTexto(codigo);
  TFormProceda::FocaControle(DEntrada);
}

void TCaixaBalcao::VendedorClick() {
  const QString recusa = QStringLiteral(", não é possível alterar o vendedor, definido em configuração !!!");
  // 1, 2.
  if ((m_vendedorFixo && !PnNumeroVenda->isHidden()) ||
      (m_vendedorClienteFixo && !NomeVendedor->text().trimmed().isEmpty())) {
    avisoItensBalcao(recusa, QStringLiteral("Atenção"), QStringLiteral("ERRO"));
    TFormProceda::FocaControle(DbgVenda);
    return;
  }
  // 3, 4. The seller chosen in the search, stored as chosen.
  const QString escolhido = EscolherVendedorDaVenda(this);
  if (!escolhido.isEmpty()) NomeVendedor->setText(QLatin1Char(' ') + escolhido);
  TFormProceda::FocaControle(DEntrada);
}

void TCaixaBalcao::CbTipoPrecoChange() {
  static const char* const kPrecosBalcao[] = {"precovenda", "precopromocao", "precorevenda", "precopromocaorevenda"};
  const int i = CbTipoPreco->currentIndex();
  PrecosVisiveis.clear();
  if (i <= 0)
    PrecosVisiveis << QStringLiteral("precovenda") << QStringLiteral("precopromocao");
  else if (i <= 4)
    PrecosVisiveis << QString::fromLatin1(kPrecosBalcao[i - 1]);
  EstadoBalcao().TipoPreco = QString::number(std::max(0, i));
  TFormProceda::FocaControle(DEntrada);
}
