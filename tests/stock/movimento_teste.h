// A movement database for the tests of document lines and of the movement
// form: the tables the documents touch, a logged user, a form stand-in that
// records what it was told, and helpers to read the server.
#pragma once

#include <QStringList>
#include <algorithm>
#include <memory>

#include "schema/carga_configuracao.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"
#include "stock/estoque_arq.h"
#include "support/teste.h"

class FormMovimentoTeste : public IFormMovimento {
public:
  QString Legenda = QStringLiteral("Venda");
  // Header table, item table and caption describe one kind of document, so a test that changes the
  // kind has to change all three.
  QString Tabela = QStringLiteral("venda"), Itens = QStringLiteral("vendadet");
  QString Status, Coluna, ColunaDoItem, Seriais = QStringLiteral("serievn");
  QStringList Avisos;
  // By default the user may insert, delete and alter, but not alter values.
  bool Historico = false, Excluir = true, Incluir = true, Alterar = true, AlterarValor = false, NosItens = false;
  int Validades = 0, Cancelamentos = 0;
  QString LegendaTipo() const override { return Legenda; }
  QString TabelaMovimento() const override { return Tabela; }
  QString TabelaItens() const override { return Itens; }
  bool HistoricoVisivel() const override { return Historico; }
  void MostrarStatus(const QString& s) override { Status = s; }
  bool IncluirVisivel() const override { return Incluir; }
  bool ExcluirUsavel() const override { return Excluir; }
  bool ExcluirNosItens() const override { return NosItens; }
  bool PodeAlterar() const override { return Alterar; }
  bool PodeAlterarValor() const override { return AlterarValor; }
  QString ColunaDocumento() const override { return Coluna; }
  QString ColunaItem() const override { return ColunaDoItem; }
  void Aviso(const QString& a) override { Avisos << a; }
  void BtValidadeClick() override { ++Validades; }
  void CancelarClick() override { ++Cancelamentos; }
  QString TabelaSeriais() const override { return Seriais; }
  // The serial panel's counters, the item grid's columns chosen, the size/colour
  // distributions asked (answered with `ChaveGrade`).
  TContadoresSerie Contadores;
  // Each column chosen is appended, so a test can check the order as well as the names.
  QStringList ColunasItem;
  QString ChaveGrade;
  int Grades = 0, ValidadesFocadas = 0;
  bool Cancelamento = false;
  TContadoresSerie ContadoresSerie() const override { return Contadores; }
  void DefinirContadoresSerie(const TContadoresSerie& c) override { Contadores = c; }
  void SelecionarColunaItem(const QString& c) override { ColunasItem << c; }
  bool CancelamentoVisivel() const override { return Cancelamento; }
  void FocarValidade() override { ++ValidadesFocadas; }
  QString AbrirCamposGrade(qint64, const QString&, const QString&, double, const QString&, const QString&) override {
    // The arguments are ignored: the call is counted and the prepared key returned, which is empty
    // unless the test sets one.
    ++Grades;
    return ChaveGrade;
  }
};

class MovimentoTeste : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
    Proceda->EmpresaPadrao.Text = QStringLiteral("LOJA");
    Proceda->NumeroCaixa.Text = QStringLiteral("01");
    // The tables come from the program's own creation routines, so the tests run on its schema and
    // not on a copy written here. They must exist before the inserts below.
    modulo = std::make_unique<TGenericoDb>();
    modulo->CriaContador();
    modulo->CriaVenda();
    modulo->CriaVendaDet();
    modulo->CriaOs();
    modulo->CriaOsDet();
    modulo->CriaDanfe();
    modulo->CriaCaixa();
    modulo->CriaRecPag();
    modulo->CriaOcorreu();
    modulo->CriaEstoque();
    modulo->CriaVendedor();
    modulo->CriaCliente();
    modulo->CriaNatureza();
    modulo->CriaUnidade();
    // The unit the tests' products are kept in, registered as a line needs it.
    Rede("insert into unidade (descricao,relacao,unidade) values ('UN',1,'UN')");
    modulo->CriaValidade();
    modulo->CriaSerie();
    modulo->CriaSerieCp();
    modulo->CriaSerieVn();
    modulo->CriaGradeMovimento();
    // The company the documents belong to, its options off.
    modulo->CriaEmpresa();
    Rede("insert into empresa (descricao) values ('LOJA')");
    AbateDescontoComissao = true;
    CompraMudaValor = true;
    CustoMudaValor = true;
    DescartarDigitos = 0;
    // Clears replacements left by earlier tests. It has to come before the two assignments below,
    // which it would otherwise undo.
    RestaurarGanchos();
    // Tax totals come out empty and the credit check approves everyone, so neither affects a saved
    // document.
    Ganchos().CalcularIcms = [](const QString&, const TCabecalhoMovimento&) { return TotaisIcms{}; };
    Ganchos().VerificarLimiteCredito = [](const QString&, const std::function<double()>&,
                                          const std::optional<CadastroCredito>&) { return true; };
    // Kept so that TearDown can put back the service that was in force.
    liberacaoAnterior = Vizinhos().LiberacaoAutorizacao;
    // Records each request as "title|function|subject" and answers with Liberar; a test sets that
    // to false to play a refusal. It captures this fixture, so it must not stay installed after
    // the test.
    Vizinhos().LiberacaoAutorizacao = [this](const QString& titulo, const QString& funcao, const QString& assunto, bool,
                                             int, double, const QString&) {
      Liberacoes << titulo + QLatin1Char('|') + funcao + QLatin1Char('|') + assunto;
      return Liberar;
    };
    // Built last, when the tables, settings and hooks it may use are in place.
    arq = std::make_unique<TEstoqueArq>(form);
    arq->EstoqueArqCreate();
    // The last two characters of the displayed date: 15/03/2024 gives 24.
    ano = Proceda->DataDisplay.Text.right(2);
  }
  void TearDown() override {
    // arq goes first, while the form, the hooks and the connection it was built with still exist.
    arq.reset();
    RestaurarGanchos();
    Vizinhos().LiberacaoAutorizacao = liberacaoAnterior;
    AbateDescontoComissao = true;
    CompraMudaValor = true;
    CustoMudaValor = true;
    DescartarDigitos = 0;
    TesteComBanco::TearDown();
  }
  void Rede(const QString& sql) { Sql(sql, Nome()); }
  QString ValorRede(const QString& sql) { return Valor(sql, Nome()); }
  // A number read from the server (shown with a decimal comma).
  double NumeroRede(const QString& sql) { return ValorRede(sql).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); }
  double Saldo(const QString& codigo, const QString& empresa = QStringLiteral("LOJA")) {
    // The text's comma becomes a point before conversion, so "12,5" reads as 12.5. Text that is
    // not a number, the empty one included, reads as 0, so a balance of 0 does not prove that the
    // product exists.
    return NumeroRede("select saldo from estoque where codigo='" + codigo + "' and empresa='" + empresa + "'");
  }
  void Produto(const QString& codigo, double saldo, const QString& unidade = QStringLiteral("UN"),
               const QString& empresa = QStringLiteral("LOJA"), const QString& tipo = QStringLiteral("Produto")) {
    Rede("insert into estoque (codigo,empresa,descricao,unidade,saldo,tipoproduto) values ('" + codigo + "','" +
         empresa + "','PRODUTO " + codigo + "','" + unidade + "'," + QString::number(saldo) + ",'" + tipo + "')");
  }
  void Direitos(QStringList d) {
    // Lower case comes before the sort because capitals sort ahead of small letters. Tests can
    // thus give the rights in any order and case.
    for (QString& s : d) s = s.toLower();
    std::sort(d.begin(), d.end());
    Proceda->ListaDireitos = d;
  }
  // A saved document of the form's kind.
  void NovoDocumento(const QString& cliente = QStringLiteral("JOAO")) {
    // A failed ASSERT leaves this helper but not the test that called it, which runs on without a
    // saved document.
    ASSERT_TRUE(arq->VendaAfterInsert());
    arq->Venda.Cliente = cliente;
    ASSERT_TRUE(arq->Gravar()) << Roteiro.Textos().toStdString();
  }
  // A sale's header as stored: "total|discount|customer|note".
  QString CabecalhoGravado(const QString& recno) {
    // concat_ws drops null arguments, so a null discount or note would shorten the text; coalesce
    // keeps their places.
    return ValorRede("select concat_ws('|',round(total,2),round(coalesce(descontototal,0),2),cliente,"
                     "coalesce(observacao,'')) from venda where recno=" + recno);
  }
  // Another station posts a line of 5 of "A" at 10 on the sale, with its
  // raise of the header's total, and writes the header's note.
  void OutraEstacaoPosta(const QString& numero, const QString& recno, const QString& observacao) {
    // Written straight to the server, past arq, so what arq holds in memory does not know of it.
    // The total is raised from its stored value: 100 becomes 150. The product's balance is not
    // updated here.
    Rede("insert into vendadet (numero,empresa,codigo,descricao,unidade,qtde,precovenda,total,tipo) values ('" +
         numero + "','LOJA','A','PRODUTO A','UN',5,10,50,'1')");
    Rede("update venda set total=total+50,observacao='" + observacao + "' where recno=" + recno);
  }
  // Posts a new line; true when saved.
  bool NovaLinha(const QString& codigo, double qtde, const QString& unidade = QStringLiteral("UN"),
                 double preco = 10, const QString& lote = QString()) {
    // The new line must be open before its fields are filled, and GravarItem then saves what Item
    // holds.
    if (!arq->VendaDetAfterInsert()) return false;
    arq->Item.Codigo = codigo;
    arq->Item.Descricao = "PRODUTO " + codigo;
    arq->Item.Unidade = unidade;
    arq->Item.Qtde = qtde;
    arq->Item.PrecoVenda = preco;
    // No rounding or discount: 2 at 10 gives 20.
    arq->Item.Total = qtde * preco;
    arq->Item.Lote = lote;
    return arq->GravarItem();
  }
  // Reopens a saved line and changes its quantity.
  bool MudarQtde(qint64 recno, double qtde) {
    for (const TItemMovimento& i : arq->Itens())
      if (i.Recno == recno) {
        // A refused edit ends here with false and the line unchanged by this helper.
        if (!arq->VendaDetBeforeEdit(i)) return false;
        arq->Item.Qtde = qtde;
        // Uses the price Item holds once the line is open: at 10, a change from 2 to 3 makes the
        // total 30.
        arq->Item.Total = qtde * arq->Item.PrecoVenda;
        // Returning from inside the loop means Itens() is not walked any further once the save has
        // run.
        return arq->GravarItem();
      }
    // No line has this record number. The caller gets the same false as for a refused edit or
    // save.
    return false;
  }

  // Declared before arq, which is built on it: members are destroyed in reverse order, so the form
  // outlasts arq.
  FormMovimentoTeste form;
  std::unique_ptr<TGenericoDb> modulo;
  std::unique_ptr<TEstoqueArq> arq;
  QStringList Liberacoes;
  bool Liberar = true;
  QString ano;
  decltype(ServicosVizinhos::LiberacaoAutorizacao) liberacaoAnterior;
};
