/*
 * Runs the record logic of the product register: it ties one editable record on the estoque table
 * to a window interface and fills that record's hooks and per-field tables with lambdas. Text
 * typed into a field goes through its RegraTexto entry, which decides what is stored, while
 * Verificacao entries look at the stored value and may refuse it or fill related fields. A save
 * passes through antesGravar, which refuses or completes the record, then depoisGravar, which
 * relies on EmpresaGravacao and on the text of panel 0. The old code and description wait in
 * members between typing and saving, and are cleared after a save or a cancel.
 */
#include "stock/telas/estoque_arquivos.h"

#include <QFileInfo>
#include <algorithm>
#include <QImage>
#include <QRegularExpression>

#include "schema/carga_configuracao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"
#include "stock/custo_kit.h"
#include "stock/dados/foto_produto_dados.h"
#include "stock/regras/precos_estoque.h"

TEstoqueArquivos* EstoqueArquivos = nullptr;

namespace {

using N = RotinasNumero;

// kComplementares is both passed to AbrirAba and compared with AbaAberta, so it has to match the
// window's tab name exactly. With another spelling, typing a margin would no longer set the sale
// price.
const QString kComplementares = QStringLiteral("Dados Complementares");
const QString kFiscal = QStringLiteral("Fiscal");
const QString kTituloCadastro = QStringLiteral("Cadastro de Estoque (Produtos, Serviços e Matéria Prima) -  ");
// The video-rental module prices from the sale price backwards and may keep a
// product without a sale price.
const QString kModuloLocadora = QStringLiteral("CINELOR");

using AtalhosHub::hub;

// A null Variaveis counts as "not this module", so the ordinary price rules apply until the
// variables exist. The name is compared without regard to case.
bool moduloLocadora() { return Variaveis && Variaveis->NomeModulo.compare(kModuloLocadora, Qt::CaseInsensitive) == 0; }

// Hands back the text of the chosen answer. Callers compare it with "SIM", so any other answer,
// whatever its text, is taken as a refusal.
QString pergunta(const QString& texto, const QString& titulo) {
  return MostrarMensagem(texto, titulo, QStringLiteral("?"), 0, CorMensagem::Amarelo);
}

// Columns whose values at edit start are kept for the after-save statements.
const QStringList kValoresInicio = {
    "TipoProduto", "Peso", "Localizacao", "Detalhada", "Fornecedor", "Grupo", "SubGrupo", "PrecoPromocao",
    "PrecoRevenda", "PrecoMinimo", "PrecoPromocaoRevenda", "CustoMedio", "Tributaria", "PrecoCusto",
    "PrecoCompra", "PrecoVenda", "Unidade"};

}  // namespace

// The price fields that ProtegerPrecos locks. PrecoMinimo is not among them, so its text rule, if
// it has one, is left alone by the lock.
const QStringList& TEstoqueArquivos::CamposPreco() {
  static const QStringList campos = {"PrecoCompra",  "PrecoVenda",    "PrecoCusto",
                                     "MargemLucro",  "MargemLucroRevenda", "PrecoPromocao",
                                     "PrecoRevenda", "PrecoPromocaoRevenda"};
  return campos;
}

TEstoqueArquivos::TEstoqueArquivos(IJanelaEstoque* janela)
    : Janela(janela), Estoque(FormProceda ? &FormProceda->VarnelRede : nullptr, QStringLiteral("estoque")) {
  // Runs last because the rules it installs are written into Estoque, which the initialiser list
  // has just built.
  EstoqueArquivosCreate();
}

// Copies the options into members and then installs the rules. The rules read the members, such as
// LucroIpi and AlterarDetalhada, so an option changed later is not seen until this runs again. The
// exception is estoquesugerircodigo, which is asked of the hub at each insert.
void TEstoqueArquivos::EstoqueArquivosCreate() {
  TFormProceda& p = hub();
  SincronizarPeso = p.OpcaoAtiva(QStringLiteral("estoquesincronizarpeso"));
  SincronizarTipo = p.OpcaoAtiva(QStringLiteral("estoquesincronizartipo"));
  SincronizarUnidade = p.OpcaoAtiva(QStringLiteral("estoquesincronizarunidade"));
  SincronizarDetalhada = p.OpcaoAtiva(QStringLiteral("estoquesincronizardetalhada"));
  SincronizarLocalizacao = p.OpcaoAtiva(QStringLiteral("estoquesincronizarlocalizacao"));
  SincronizarGrupo = p.OpcaoAtiva(QStringLiteral("estoquesincronizargrupo"));
  SincronizarSubGrupo = p.OpcaoAtiva(QStringLiteral("estoquesincronizarsubgrupo"));
  SincronizarFornecedor = p.OpcaoAtiva(QStringLiteral("estoquesincronizarfornecedor"));
  LucroIpi = p.OpcaoAtiva(QStringLiteral("EstoqueLucroIpi"));
  AlterarDetalhada = p.OpcaoAtiva(QStringLiteral("estoquealterardetalhada"));
  instalarRegras();
}

QString TEstoqueArquivos::m_nomeUsuario() const { return hub().ApelidoUsuario.Text; }

int TEstoqueArquivos::decimais() const { return int(N::TextoParaInteiro(hub().Decimais.Text)); }

// The result is false in every case, so a check can refuse and explain itself in one return
// statement. The message is the user's name followed directly by the text, which is why the texts
// start with a comma. The tab is opened before the focus moves, since the control may sit on a tab
// that is not showing. An empty tab or control name skips that step.
bool TEstoqueArquivos::recusar(const QString& texto, const QString& aba, const QString& controle) {
  MostrarMensagem(m_nomeUsuario() + texto, kAtencao, QStringLiteral("OK"));
  if (!aba.isEmpty()) Janela->AbrirAba(aba);
  if (!controle.isEmpty()) Janela->Focar(controle);
  return false;
}

// True when the query gives at least one row. Values are bound as parameters, so only fixed table
// and column names may be joined into the SQL text. A database error is not caught here: callers
// that can live without the table catch it themselves.
bool TEstoqueArquivos::existe(const QString& sql, const std::map<QString, QVariant>& parametros) const {
  TConsulta c(&hub().VarnelRede);
  c.SetSQL(sql);
  for (const auto& [nome, valor] : parametros) c.ParamByName(nome) = valor;
  c.Open();
  return !c.Eof();
}

// ---------------------------------------------------------------------------
// Code suggestion

QString TEstoqueArquivos::SugerirCodigoProduto(const QString& empresa) {
  // Proposes one more than the last code of the company, or of the rows now filtered, padded to
  // the width of the last code. It also leaves that width in LarguraCodigo, which antesGravar
  // later uses to question a code of unusual length. The result is a suggestion only: nothing is
  // reserved, and the uniqueness tests at typing and at saving still decide.
  TFormProceda& p = hub();
  p.Aviso(QStringLiteral("Tentando Sugerir Código"));
  TConsulta c(&p.VarnelRede);
  const QString semEmpresa = QStringLiteral("select codigo from estoque where codigo>0 order by codigo");
  if (empresa.isEmpty()) {
    c.SetSQL(semEmpresa);
  } else {
    c.SetSQL(QStringLiteral("select codigo from estoque where codigo>0 and empresa=:empresa order by codigo"));
    c.ParamByName(QStringLiteral("empresa")) = empresa;
  }
  // This is the answer if the first query fails, since the error is only logged and the method
  // still returns a code.
  qint64 numero = 1;
  try {
    c.Open();
    qint64 reserva = 1;
    // Width used when the company has no codes yet, so the first suggestion is "00001".
    LarguraCodigo = 5;
    if (!c.IsEmpty()) {
      c.Last();
      // With "00042" as the last code, reserva becomes 43 and the width 5, giving "00043". A last
      // code that is not a plain number, such as "12A", counts as 0 and gives reserva 1, but its
      // length still sets the width.
      const QString ultimo = c.Fields(0).AsString();
      bool ok = false;
      const qint64 v = ultimo.toLongLong(&ok);
      reserva = (ok ? v : 0) + 1;
      LarguraCodigo = int(ultimo.size());
    }
    // Set before the filter is looked at, so an error in the filtered query falls back to the
    // company's next code instead of 1.
    numero = reserva;
    if (Janela->FiltroAtivo()) {
      // The condition is pasted straight after the table name and followed by " and codigo>0", so
      // it must bring its own where clause. An empty condition uses the query over all companies
      // instead, as the pasted text would not be valid SQL.
      const QString condicao = Janela->CondicaoFiltro().trimmed();
      TConsulta f(&p.VarnelRede);
      f.SetSQL(condicao.isEmpty() ? semEmpresa
                                  : QStringLiteral("select codigo from estoque ") + condicao +
                                        QStringLiteral(" and codigo>0 order by codigo"));
      f.Open();
      if (f.IsEmpty()) {
        numero = 1;
      } else {
        static const QRegularExpression digitos(QStringLiteral("^[0-9]+$"));
        numero = reserva;
        f.Last();
        // Walks backwards from the last filtered row, over at most 101 rows, to the first code
        // made of digits alone. Codes with letters are stepped over, and if none fits, numero
        // keeps reserva.
        for (int passos = 0; passos < 101; ++passos) {
          const QString codigo = f.Fields(0).AsString();
          if (digitos.match(codigo).hasMatch()) {
            // A last filtered code of "00120" gives candidate 121, looked up as "00121" at width
            // 5. The lookup is needed because the filter may hide the row that already has that
            // code. If it is taken, reserva is used rather than trying 122.
            const qint64 candidato = codigo.toLongLong() + 1;
            const bool ocupado =
                existe(QStringLiteral("select recno from estoque where codigo=:codigo and empresa=:empresa limit 1"),
                       {{QStringLiteral("codigo"), N::ZerosEsquerda(candidato, LarguraCodigo)},
                        {QStringLiteral("empresa"), empresa}});
            numero = ocupado ? reserva : candidato;
            break;
          }
          // Stops at the first row, because stepping back from record 1 would leave the result
          // set.
          if (f.RecNo() <= 1) break;
          f.SetRecNo(f.RecNo() - 1);
        }
      }
    }
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("Sugerir Código Produto"), e.Mensagem);
  }
  p.Aviso(QString());
  return N::ZerosEsquerda(numero, LarguraCodigo);
}

// Despite its name, a true result is what lets a guarded insert go on: AntesInserir stops the
// insert when this is false. It holds only while the record set is empty and the insert action is
// active.
bool TEstoqueArquivos::AborteInclusao() const { return Estoque.Vazio() && Janela->IncluirAtivo(); }

// ---------------------------------------------------------------------------
// Text handlers installed by the register

void TEstoqueArquivos::ReadOnly(const QString&, const QString&) {
  // Stores nothing, so the field keeps its value. Both parameters are unnamed because the message
  // is the same for every field.
  MostrarMensagem(m_nomeUsuario() + QStringLiteral(" os campos em cinza não podem ser clterados !!!"), kAtencao,
                  QStringLiteral("OK"));
}

void TEstoqueArquivos::AlteracaoNegada(const QString& campo, const QString& texto) {
  // The field stays open while the product is being inserted and is closed to typing once the row
  // exists.
  if (Estoque.Novo()) {
    Estoque.DefinirValor(campo, texto);
    return;
  }
  MostrarMensagem(m_nomeUsuario() + QStringLiteral(", você não pode Alterar este campo !!!"), kAtencao,
                  QStringLiteral("OK"));
}

void TEstoqueArquivos::DataNula(const QString& campo, const QString& texto) {
  // An empty box, or a date mask with no digits in it, means "no date" and clears the field
  // without a message.
  if (texto.trimmed() == QLatin1String("/  /") || texto.trimmed().isEmpty()) {
    Estoque.DefinirValor(campo, QVariant());
    return;
  }
  // Qt reads a two-digit year as 19xx, so years before 1950 are moved on a century: 10/05/24 is
  // read as 1924 and becomes 2024, while 10/05/75 stays 1975. The two-digit form is tried first,
  // and 10/05/2024 fails it because of the digits left over, so the four-digit form then takes it
  // unshifted.
  QDate d = QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yy"));
  if (d.isValid() && d.year() < 1950) d = d.addYears(100);
  if (!d.isValid()) d = QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
  if (!d.isValid()) {
    MostrarMensagem(QStringLiteral("Data Invalida !!!"), kAtencao, QStringLiteral("OK"));
    Estoque.DefinirValor(campo, QVariant());
    return;
  }
  Estoque.DefinirValor(campo, d);
}

void TEstoqueArquivos::DataValida(const QString& campo, const QString& texto) {
  // Accepts a single form, with four-digit year and time, such as 01/12/2024 08:30. Text that does
  // not fit clears the field before the message is shown, so an earlier date does not survive a
  // failed entry.
  const QDateTime d = QDateTime::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy hh:mm"));
  if (!d.isValid()) {
    Estoque.DefinirValor(campo, QVariant());
    MostrarMensagem(m_nomeUsuario() + QStringLiteral(", data hora inválida !!!"), kAtencao, QStringLiteral("OK"));
    return;
  }
  Estoque.DefinirValor(campo, d);
}

// Replaces the text rules that regrasPreco put under the same lower-case keys, so it has to run
// after the rules are installed, and running instalarRegras again would undo it. Only typing is
// blocked: the margin and cost rules still write prices through DefinirValor.
void TEstoqueArquivos::ProtegerPrecos() {
  for (const QString& campo : CamposPreco())
    Estoque.RegraTexto[campo.toLower()] = [this, campo](const QString& t) { ReadOnly(campo, t); };
}

// Decides whether one product belongs in the list under the chosen minimum-stock filter. A choice
// other than the two named ones lets every balance through.
bool TEstoqueArquivos::FiltroMinimo(double minimo, double saldo, const QString& empresa) const {
  const QString escolha = Janela->FiltroMinimoEscolhido();
  bool passa = true;
  // With a minimum of 10 and a balance of 4 the product passes "Abaixo do Mínimo". The equality
  // choice also asks for a minimum above zero, otherwise each product with no minimum and no stock
  // would be listed.
  if (escolha == QStringLiteral("Abaixo do Mínimo")) passa = minimo > saldo;
  else if (escolha == QStringLiteral("Saldo = Mínimo")) passa = minimo == saldo && minimo > 0;
  // In a multi-company setup the product must also belong to one of the window's companies. A
  // product with no company is kept.
  if (passa && hub().MultiEmpresa.Text == QLatin1String("S") && !empresa.isEmpty() &&
      !Janela->Empresas().contains(empresa, Qt::CaseInsensitive))
    passa = false;
  return passa;
}

// ---------------------------------------------------------------------------
// Steps and field rules

void TEstoqueArquivos::instalarRegras() {
  // Installs the hooks and field rules. Text rules are keyed by the lower-case field name, so a
  // key with capitals in it would not be found under that name. The lambdas hold this, so the
  // object must outlive its record and must not be moved.
  TRegistroEditavel& e = Estoque;

  e.AntesInserir = [this] {
    if (GuardaInclusao && !AborteInclusao()) return false;
    // Taken before the insert, while the record still shows the product the user was on, so that
    // the new one can start in the same company.
    EmpresaDefault = Estoque.Texto(QStringLiteral("Empresa"));
    return true;
  };
  e.DepoisInserir = [this] {
    TRegistroEditavel& r = Estoque;
    // The company comes first because the code suggestion further down reads it back from the
    // record. When the previous product had none, or there was no previous product, the default
    // company is used.
    r.DefinirValor(QStringLiteral("Empresa"), EmpresaDefault.isEmpty() ? hub().EmpresaPadrao.Text : EmpresaDefault);
    r.DefinirValor(QStringLiteral("TipoProduto"), QStringLiteral("Produto"));
    r.DefinirValor(QStringLiteral("Pesavel"), QStringLiteral("N"));
    r.DefinirValor(QStringLiteral("Ativo"), QStringLiteral("S"));
    r.DefinirValor(QStringLiteral("indic_producao"), QStringLiteral("P"));
    r.DefinirValor(QStringLiteral("indic_arredondamento"), QStringLiteral("T"));
    r.DefinirValor(QStringLiteral("CobrarIcms"), QStringLiteral("F"));
    r.DefinirValor(QStringLiteral("CobrarIcmsSubstituicao"), QStringLiteral("F"));
    r.DefinirValor(QStringLiteral("Atualizado"), QDate::currentDate());
    if (hub().OpcaoAtiva(QStringLiteral("estoquesugerircodigo")))
      r.DefinirValor(QStringLiteral("Codigo"), SugerirCodigoProduto(r.Texto(QStringLiteral("Empresa"))));
    Janela->Focar(QStringLiteral("Grade.Codigo"));
    // depoisGravar compares panel 0 with this exact text to tell an insert from a change, so the
    // two strings must stay the same.
    Janela->Painel(0, QStringLiteral("Inclusão"));
  };
  e.AntesEditar = [this] {
    // Emptied before the question, so a refused edit leaves no values from an earlier one.
    ValoresInicio.clear();
    // The question is asked only when the change action is active and the confirmation setting
    // reads "0". Other settings go straight into the edit.
    if (Janela->AlterarAtivo() && Janela->ConfirmacaoAlteracao() == QLatin1String("0") &&
        pergunta(m_nomeUsuario() + QStringLiteral(", Deseja realmente alterar este arquivo ?"), kResponda) !=
            QLatin1String("SIM"))
      return false;
    // Snapshot of the values before the user touches them. It must be complete before the edit
    // starts, as afterwards the record gives the changed values.
    for (const QString& c : kValoresInicio) ValoresInicio[c] = Estoque.Texto(c);
    return true;
  };
  e.DepoisEditar = [this] { Janela->Painel(0, QStringLiteral("Alteração")); };
  e.AntesGravar = [this] { return antesGravar(); };
  e.DepoisGravar = [this] { depoisGravar(); };
  e.DepoisCancelar = [this] {
    // A cancelled edit must forget the old code and description, otherwise the next edit would
    // find them filled and keep the wrong product's values.
    CodigoAntigo.clear();
    DescricaoAntiga.clear();
    Janela->Painel(0, QString());
  };
  e.AntesExcluir = [this] { return antesExcluir(); };
  // Deletes by recno rather than by code, since the same code may exist in more than one company.
  e.ExcluirLinha = [](qint64 recno) {
    ExecutaSql(QStringLiteral("delete from estoque where recno=") + TextoSql(QString::number(recno)), nullptr, true);
  };
  e.DepoisExcluir = [this] {
    Janela->DefinirContagemProdutos(Janela->ContagemProdutos() - 1);
    tituloContagem(false);
    Janela->Painel(0, QString());
  };
  e.DepoisRolar = [this] { depoisRolar(); };

  // Upper case.
  for (const char* campo : {"Empresa", "EmpresaBaixa", "Pesavel", "Unidade", "EstoqueExtra1", "EstoqueExtra2",
                            "EstoqueExtra3"}) {
    const QString c = QString::fromLatin1(campo);
    // The field name is captured by value because the loop variable is gone by the time the rule
    // runs.
    e.RegraTexto[c.toLower()] = [this, c](const QString& t) { Estoque.DefinirValor(c, RotinasTexto::TextoMaiusculo(t)); };
  }

  // Code.
  e.RegraTexto[QStringLiteral("codigo")] = [this](const QString& t) {
    // Each refusal in this rule returns before DefinirValor, so the field keeps the code it had.
    if (t.trimmed().isEmpty()) {
      MostrarMensagem(QStringLiteral("Código não pode Ficar em Branco !!!"), kAtencao, QStringLiteral("ERRO"));
      return;
    }
    // Put in capitals before the lookup, so that the text tested for duplicates is the same text
    // that gets stored.
    const QString codigo = t.toUpper();
    if (existe(QStringLiteral("select recno from estoque where codigo=:codigo and empresa=:empresa limit 1"),
               {{QStringLiteral("codigo"), codigo},
                {QStringLiteral("empresa"), Estoque.Texto(QStringLiteral("Empresa"))}})) {
      MostrarMensagem(QStringLiteral("Código já Cadastrado !!!"), kAtencao, QStringLiteral("ERRO"));
      return;
    }
    const QString atual = Estoque.Texto(QStringLiteral("Codigo"));
    // Keeps only the first code seen in an edit. Changing 001 to 002 and then to 003 leaves 001
    // here, the code the product had when the edit began. A new product has no old code to keep.
    if (!Estoque.Novo() && !atual.isEmpty() && CodigoAntigo.isEmpty()) CodigoAntigo = atual;
    Estoque.DefinirValor(QStringLiteral("Codigo"), codigo);
  };
  e.Verificacao[QStringLiteral("codigo")] = [this] {
    const QString codigo = Estoque.Texto(QStringLiteral("Codigo"));
    if (codigo.trimmed().isEmpty()) {
      MostrarMensagem(QStringLiteral("Código não pode Ficar em Branco !!!"), kAtencao, QStringLiteral("ERRO"));
      Janela->Focar(QStringLiteral("Grade.Codigo"));
      return false;
    }
    // Recorded only after the blank test has passed, and cleared again in depoisGravar once
    // PropagarAlteracoes has run.
    CodigoNovo = codigo;
    return true;
  };

  // Description.
  e.RegraTexto[QStringLiteral("descricao")] = [this](const QString& t) {
    // An existing description cannot be wiped by typing nothing: empty text is ignored. As with
    // the code, only the first old description of an edit is kept.
    const QString atual = Estoque.Texto(QStringLiteral("Descricao"));
    if (!atual.isEmpty()) {
      if (t.isEmpty()) return;
      if (!Estoque.Novo() && DescricaoAntiga.isEmpty()) DescricaoAntiga = atual;
    }
    Estoque.DefinirValor(QStringLiteral("Descricao"), t);
    if (AlterarDetalhada) Estoque.DefinirValor(QStringLiteral("Detalhada"), t);
  };
  e.Verificacao[QStringLiteral("descricao")] = [this] {
    // An empty detailed text is filled from the short one, whatever AlterarDetalhada says. That
    // option instead makes each typed description overwrite the detailed text.
    if (Estoque.Texto(QStringLiteral("Detalhada")).isEmpty())
      Estoque.DefinirValor(QStringLiteral("Detalhada"), Estoque.Campo(QStringLiteral("Descricao")));
    DescricaoNova = Estoque.Texto(QStringLiteral("Descricao"));
    return true;
  };

  // Tax situation: the rate and the printer's code of the situation (the
  // workstation's row, where the PAF edition keeps them, before the
  // network's) fill the product's when it has none of its own.
  e.RegraTexto[QStringLiteral("tributaria")] = [this](const QString& t) {
    Estoque.DefinirValor(QStringLiteral("Tributaria"), t);
    if (t.trimmed().isEmpty()) return;
    TFormProceda& p = hub();
    // The order of this list is the priority. An error on one connection is logged and the loop
    // goes on to the next, so a local database without the table does not stop the lookup.
    for (TConexao* conexao : {&p.VarnelLocal, &p.VarnelRede}) {
      try {
        TConsulta q(conexao);
        q.SetSQL(QStringLiteral("select coalesce(icms,0),coalesce(codigofiscal,'') from tributo where codigo=:c "
                                "limit 1"));
        q.ParamByName(QStringLiteral("c")) = t;
        q.Open();
        // A row with neither a rate nor a printer code tells nothing, so the next connection is
        // asked. A row with just one of them ends the search, and the two values are not combined
        // from both databases.
        if (q.Eof() || (q.Fields(0).AsFloat() <= 0 && q.Fields(1).AsString().trimmed().isEmpty())) continue;
        // A rate the product already has is left alone. When the rate is taken from the table,
        // CobrarIcms is switched to "T" along with it.
        if (Estoque.Campo(QStringLiteral("Icms")).toDouble() <= 0 && q.Fields(0).AsFloat() > 0) {
          Estoque.DefinirValor(QStringLiteral("Icms"), q.Fields(0).AsFloat());
          Estoque.DefinirValor(QStringLiteral("CobrarIcms"), QStringLiteral("T"));
        }
        if (Estoque.Texto(QStringLiteral("CodigoImpFiscal")).trimmed().isEmpty())
          Estoque.DefinirValor(QStringLiteral("CodigoImpFiscal"), q.Fields(1).AsString().trimmed());
        return;
      } catch (const ErroBanco& erro) {
        p.RegistraLog(QStringLiteral("Cadastro de Estoque"), erro.Mensagem);
      }
    }
  };

  // Supplier code.
  e.RegraTexto[QStringLiteral("codigofornecedor")] = [this](const QString& t) {
    // Clearing the box stores null rather than empty text, and needs no lookup.
    if (t.isEmpty()) {
      Estoque.DefinirValor(QStringLiteral("CodigoFornecedor"), QVariant());
      return;
    }
    if (existe(QStringLiteral("select recno from estoque where codigofornecedor=:codigo and empresa=:empresa limit 1"),
               {{QStringLiteral("codigo"), t}, {QStringLiteral("empresa"), Estoque.Texto(QStringLiteral("Empresa"))}})) {
      MostrarMensagem(QStringLiteral("Código de Fornecedor já Cadastrado !!!"), kAtencao, QStringLiteral("ERRO"));
      // Unlike the product code, a duplicate supplier code empties the field instead of leaving
      // the earlier value.
      Estoque.DefinirValor(QStringLiteral("CodigoFornecedor"), QVariant());
      return;
    }
    Estoque.DefinirValor(QStringLiteral("CodigoFornecedor"), RotinasTexto::TextoMaiusculo(t));
  };

  // Deactivation.
  e.RegraTexto[QStringLiteral("ativo")] = [this](const QString& t) {
    const QString v = t.toUpper();
    // Only switching to "N" with a balance other than zero, negative ones included, needs
    // approval. Other letters are stored as typed, and antesGravar refuses those that are neither
    // S nor N.
    if (v != QLatin1String("N") || Estoque.Numero(QStringLiteral("Saldo")) == 0) {
      Estoque.DefinirValor(QStringLiteral("Ativo"), v);
      return;
    }
    const QString codigo = Estoque.Texto(QStringLiteral("Codigo"));
    // The text handed over names the product and its balance, so the person approving sees what is
    // being switched off. Without approval the field does not change.
    if (PedirLiberacao(QStringLiteral("Produto Desativado"), QStringLiteral("Supervisor"),
                       QStringLiteral("Foi Desativado produto [") + codigo + QStringLiteral("] saldo = ") +
                           N::TextoGeral(Estoque.Numero(QStringLiteral("Saldo"))),
                       false, CorMensagem::Amarelo, 0, QString()))
      Estoque.DefinirValor(QStringLiteral("Ativo"), v);
    else
      MostrarMensagem(m_nomeUsuario() + QStringLiteral(", só é possível Desativar um Produto com o Saldo Zerado !!!"),
                      kAtencao, QStringLiteral("OK"));
  };

  // Balance.
  e.RegraTexto[QStringLiteral("saldo")] = [this](const QString&) {
    MostrarMensagem(m_nomeUsuario() + QStringLiteral(", não é possível alterar ") +
                        QStringLiteral("o saldo diretamente no arquivo de Estoque é necessário ir em ") +
                        QStringLiteral("Movimento de Estoque e fazer as respectivas Entradas e Saídas de Produtos. ") +
                        QStringLiteral("Para Maiores esclarecimentos verifique o Help na parte de Estoque."),
                    kAtencao, QStringLiteral("OK"));
  };

  e.RegraTexto[QStringLiteral("validade")] = [this](const QString& t) { DataNula(QStringLiteral("Validade"), t); };
  for (const char* campo : {"PromocaoInicio", "PromocaoFim"}) {
    const QString c = QString::fromLatin1(campo);
    e.RegraTexto[c.toLower()] = [this, c](const QString& t) { DataValida(c, t); };
  }
  for (const char* campo : {"Atualizado", "PrecoCustoAntigo", "PrecoVendaAntigo"}) {
    const QString c = QString::fromLatin1(campo);
    e.RegraTexto[c.toLower()] = [this, c](const QString& t) { ReadOnly(c, t); };
  }

  e.Verificacao[QStringLiteral("natureza")] = [this] {
    const QString natureza = Estoque.Texto(QStringLiteral("Natureza"));
    if (natureza.isEmpty() ||
        existe(QStringLiteral("select codigo from natureza where codigo=:codigo limit 1"),
               {{QStringLiteral("codigo"), natureza}}))
      return true;
    // The tab is opened first, so the user can see the field the message is about and the focus
    // has somewhere to go.
    Janela->AbrirAba(kFiscal);
    MostrarMensagem(m_nomeUsuario() + QStringLiteral(" Natureza da Operação incorreta !!!"), kAtencao,
                    QStringLiteral("OK"));
    // The field is left empty (not back to what it held).
    Estoque.DefinirValor(QStringLiteral("Natureza"), QVariant());
    Janela->Focar(QStringLiteral("Natureza"));
    // Returns true although the value was wrong: the field has been emptied, so there is nothing
    // left to hold the user back for.
    return true;
  };
  e.Verificacao[QStringLiteral("impressoramelvorarede")] = [this] {
    // An alternative network printer is accepted unless the workstation type is "UNICO". There the
    // value is emptied and, as with the operation nature, the check still passes.
    if (Estoque.Texto(QStringLiteral("ImpressoraMelvoraRede")).isEmpty() ||
        hub().TipoMicro.Text != QLatin1String("UNICO"))
      return true;
    MostrarMensagem(m_nomeUsuario() + QStringLiteral(" não tem sentido definir impressora de rede alternativa nesse micro !!!"),
                    kAtencao, QStringLiteral("OK"));
    Estoque.DefinirValor(QStringLiteral("ImpressoraMelvoraRede"), QVariant());
    Janela->Focar(QStringLiteral("ImpressoraMelvoraRede"));
    return true;
  };

  regrasPreco();
}

// ---------------------------------------------------------------------------
// Prices and margins

void TEstoqueArquivos::regrasPreco() {
  TRegistroEditavel& e = Estoque;
  // These helpers are captured by copy in the rules below, which run long after this method has
  // returned. A capture by reference would dangle.
  auto num = [this](const char* campo) { return Estoque.Numero(QString::fromLatin1(campo)); };
  auto por = [this](const char* campo, double valor) { return Estoque.DefinirValor(QString::fromLatin1(campo), valor); };
  // An answer other than "SIM" keeps the margin as it is. The typed price is stored in either
  // case.
  auto recalcular = [this](const QString& texto) { return pergunta(m_nomeUsuario() + texto, kAtencao) == QLatin1String("SIM"); };
  const QString perguntaMargem = QStringLiteral(", Deseja que recalcule o valor da margem de lucro ? ");

  e.RegraTexto[QStringLiteral("precocompra")] = [=, this](const QString& t) {
    // The margin question comes up only when a purchase price and a sale price were already there,
    // so the first price typed into a new product asks nothing. The margin is worked out from x
    // because the record still holds the old purchase price at this point.
    const double x = N::TextoParaValor(t);
    if (x > 0 && num("PrecoVenda") > 0 && num("PrecoCompra") > 0 && recalcular(perguntaMargem))
      por("MargemLucro", MargemDoPreco(num("PrecoVenda"), x, decimais()));
    por("PrecoCompra", x);
  };
  e.RegraTexto[QStringLiteral("precovenda")] = [=, this](const QString& t) {
    const double x = N::TextoParaValor(t);
    if (x > 0) {
      // Either a cost or a purchase price is enough to offer the recalculation, and BaseDaMargem
      // settles which of the two the margin rests on.
      const double c = num("PrecoCusto"), p = num("PrecoCompra");
      if ((c > 0 || p > 0) && recalcular(perguntaMargem))
        por("MargemLucro", MargemDoPreco(x, BaseDaMargem(c, p), decimais()));
      // Must come before PrecoVenda is overwritten. Going from 10 to 12 puts 10 in
      // PrecoVendaAntigo, while typing 10 again leaves the earlier old price in place.
      if (x != num("PrecoVenda")) por("PrecoVendaAntigo", num("PrecoVenda"));
    }
    por("PrecoVenda", x);
  };
  e.RegraTexto[QStringLiteral("precocusto")] = [=, this](const QString& t) {
    const double x = N::TextoParaValor(t);
    if (x > 0) {
      // Here the sale price stays and the margin gives way: the margin is recomputed from the
      // present sale price and the new cost.
      if (num("PrecoVenda") > 0 && num("PrecoCusto") > 0 &&
          recalcular(QStringLiteral(", deseja que recalcule o valor da margem de lucro ? ")))
        por("MargemLucro", MargemDoPreco(num("PrecoVenda"), x, decimais()));
      // Same order as with the sale price: the cost being replaced is saved first, and only if it
      // really differs.
      if (x != num("PrecoCusto")) por("PrecoCustoAntigo", num("PrecoCusto"));
    }
    por("PrecoCusto", x);
  };
  e.RegraTexto[QStringLiteral("margemlucro")] = [=, this](const QString& t) {
    const double x = N::TextoParaValor(t);
    por("MargemLucro", x);
    // A zero or negative margin is stored but moves no price. Written as a negated comparison, the
    // test also stops a value that is not a number.
    if (!(x > 0)) return;
    if (!moduloLocadora()) {
      // The sale price follows the margin only while the complementary data tab is open. Typed
      // elsewhere, the margin is stored alone. IPI and LucroIpi go along because the price may
      // have to account for that tax.
      if (num("PrecoCusto") > 0 && Janela->AbaAberta() == kComplementares)
        por("PrecoVenda", PrecoVendaPelaMargem(num("PrecoCusto"), x, num("IPI"), LucroIpi, decimais()));
    } else if (num("PrecoVenda") > 0) {
      // The margin is a share of the sale price here, so the purchase price is what remains: a
      // sale price of 100 with a margin of 30 gives 100 - 30 * 100 / 100 = 70.
      por("PrecoCompra", N::Arredondar(decimais(), num("PrecoVenda") - x * num("PrecoVenda") / 100));
    }
  };
  e.RegraTexto[QStringLiteral("margemlucrorevenda")] = [=](const QString& t) {
    const double x = N::TextoParaValor(t);
    por("MargemLucroRevenda", x);
    // The resale price is built on the cost alone, with no fallback to the purchase price. Without
    // a cost, only the margin is stored.
    if (x > 0 && num("PrecoCusto") > 0) por("PrecoRevenda", PrecoRevendaPelaMargem(num("PrecoCusto"), x));
  };
  for (const char* campo : {"PrecoPromocao", "PrecoPromocaoRevenda", "PrecoRevenda"})
    e.RegraTexto[QString::fromLatin1(campo).toLower()] = [=](const QString& t) { por(campo, N::TextoParaValor(t)); };

  e.Verificacao[QStringLiteral("precocompra")] = [=, this] {
    const double p = num("PrecoCompra");
    // Runs before the sale price is worked out, because the next step reads the cost back from the
    // record. With no cost and a purchase price of 50, the cost becomes 50 as well.
    if (num("PrecoCusto") == 0 && p > 0) por("PrecoCusto", p);
    // A new product with a margin gets its sale price without a question. An existing product does
    // not, so changing its purchase price never moves the sale price from this check.
    if (Estoque.Novo() && num("MargemLucro") > 0 && p > 0)
      por("PrecoVenda", PrecoVendaPelaMargem(BaseDaMargem(num("PrecoCusto"), p), num("MargemLucro"), num("IPI"),
                                             LucroIpi, decimais()));
    return true;
  };
  // Builds a check that refuses values below zero and puts the focus on the given control; zero
  // passes. The field name is kept as a bare pointer, so it has to be a string literal.
  auto semNegativo = [this](const char* campo, const QString& controle) {
    return [this, campo, controle] {
      if (Estoque.Numero(QString::fromLatin1(campo)) >= 0) return true;
      MostrarMensagem(QStringLiteral("Não são permitidos valores negativos !!!"), kAtencao, QStringLiteral("ERRO"));
      Janela->Focar(controle);
      return false;
    };
  };
  const auto vendaPositiva = semNegativo("PrecoVenda", QStringLiteral("PrecoVenda"));
  e.Verificacao[QStringLiteral("precovenda")] = [=, this] {
    // The sign is tested first, so a negative sale price never reaches the calculation of cost and
    // purchase price.
    if (!vendaPositiva()) return false;
    if (moduloLocadora() && num("MargemLucro") > 0 && num("PrecoVenda") > 0) {
      // Works back from the sale price: 80 with a margin of 25 gives 80 - 25 * 80 / 100 = 60. The
      // result goes to both cost and purchase price, so the two agree in this module.
      const double custo = N::Arredondar(decimais(), num("PrecoVenda") - num("MargemLucro") * num("PrecoVenda") / 100);
      por("PrecoCusto", custo);
      por("PrecoCompra", custo);
    }
    return true;
  };
  e.Verificacao[QStringLiteral("precocusto")] = [=] {
    // With a percentage set, the lowest price is rewritten at each check of the cost, replacing
    // one typed by hand. At zero or below, the typed value stays.
    if (PercentualMenorPreco > 0) por("PrecoMinimo", PrecoMinimoDoCusto(num("PrecoCusto"), PercentualMenorPreco));
    return true;
  };
  e.Verificacao[QStringLiteral("precorevenda")] = [=, this] {
    const double r = num("PrecoRevenda"), c = num("PrecoCusto"), p = num("PrecoCompra");
    // The question is asked here and not in the text rule, so the margin is computed from the
    // resale price already in the record.
    if (r > 0 && (c > 0 || p > 0) &&
        recalcular(QStringLiteral(", Deseja que recalcule o valor da margem de lucro da revenda ? ")))
      por("MargemLucroRevenda", MargemDoPreco(r, BaseDaMargem(c, p), decimais()));
    return true;
  };
  e.Verificacao[QStringLiteral("precopromocao")] = semNegativo("PrecoPromocao", QStringLiteral("PrecoPromocao"));
}

// ---------------------------------------------------------------------------
// Save

bool TEstoqueArquivos::antesGravar() {
  // Last gate before the row is written. The checks run in order and the first failure ends the
  // save with false, the screen already on the field to mend. Values filled in on the way, such as
  // Ativo or PrecoCusto, stay in the record even when a later check refuses it.
  TFormProceda& p = hub();
  TRegistroEditavel& e = Estoque;
  auto txt = [&e](const char* c) { return e.Texto(QString::fromLatin1(c)); };
  auto num = [&e](const char* c) { return e.Numero(QString::fromLatin1(c)); };
  const QString aspas = QStringLiteral(", não é permitido usar aspas !!!");

  // 1. Quotes.
  const struct {
    const char* campo;
    // Each character in this text is forbidden by itself. The two descriptions refuse only the
    // single quote, so 1/2" is accepted there, while the two codes refuse both kinds.
    const char* proibidos;
    // An empty tab name means the control is in the grid, and recusar then leaves the open tab
    // alone.
    const char* aba;
    const char* controle;
  } textos[] = {{"Descricao", "'", "", "Grade.Descricao"},
                {"Detalhada", "'", "Dados Complementares", "Detalhada"},
                {"Codigo", "'\"", "", "Grade.Codigo"},
                {"CodigoFornecedor", "'\"", "", "Grade.CodigoFornecedor"}};
  for (const auto& t : textos) {
    const QString valor = txt(t.campo);
    const QString proibidos = QString::fromLatin1(t.proibidos);
    if (std::any_of(proibidos.cbegin(), proibidos.cend(), [&](QChar c) { return valor.contains(c); })) {
      RotinasValidacao::ValidarCaracteres(valor, proibidos);
      return recusar(aspas, QString::fromLatin1(t.aba), QString::fromLatin1(t.controle));
    }
  }
  // 2.
  if (txt("Ativo").isEmpty()) e.DefinirValor(QStringLiteral("Ativo"), QStringLiteral("S"));
  // 3. Companies.
  const QString empresa = txt("Empresa");
  // The company is checked only when its column is on screen, as otherwise the user could not
  // correct it. An empty one is refused only in a multi-company setup, and a filled one must be in
  // the window's list in either case.
  if (Janela->ColunaEmpresaVisivel()) {
    if (empresa.isEmpty() && p.MultiEmpresa.Text == QLatin1String("S"))
      return recusar(QStringLiteral(", empresa não pode ficar em branco, você está em ambiente Multi-Empresa !!!"),
                     QString(), QStringLiteral("Grade.Empresa"));
    if (!empresa.isEmpty() && !Janela->Empresas().contains(empresa, Qt::CaseInsensitive))
      return recusar(QStringLiteral(", Empresa [") + empresa + QStringLiteral("] não cadastrado na tabela de empresas !!!"),
                     QString(), QStringLiteral("Grade.Empresa"));
  }
  const QString baixa = txt("EmpresaBaixa");
  if (Janela->ColunaEmpresaBaixaVisivel() && !baixa.isEmpty() && !Janela->Empresas().contains(baixa, Qt::CaseInsensitive))
    return recusar(QStringLiteral(", Empresa para Baixa de Produtos [") + baixa +
                       QStringLiteral("] não Cadastrado na Tabela de Empresas !!!"),
                   QString(), QStringLiteral("Grade.EmpresaBaixa"));
  // 4.
  if (num("Minimo") < 0)
    return recusar(QStringLiteral(", valor negativo não é permitido !!!"), QString(), QStringLiteral("Grade.Minimo"));
  // 5. Lowest price.
  const double minimo = num("PrecoMinimo");
  // A lowest price of zero means that no floor is set.
  if (minimo > 0) {
    const std::pair<const char*, QString> tiers[] = {{"PrecoVenda", NomePrecoVenda},
                                                     {"PrecoPromocao", NomePrecoPromocao},
                                                     {"PrecoRevenda", NomePrecoRevenda},
                                                     {"PrecoPromocaoRevenda", NomePrecoPromocaoRevenda}};
    for (const auto& [campo, rotulo] : tiers) {
      const double v = num(campo);
      // Prices at zero are unset and skipped. With a floor of 10, a promotion price of 9 is
      // refused, while 10 and 0 both pass.
      if (v > 0 && v < minimo)
        return recusar(QStringLiteral(", preço de ") + rotulo + QStringLiteral(" não pode ser menor que o menor preço !!!"),
                       kComplementares, QStringLiteral("PrecoMinimo"));
    }
  }
  // 6. Fiscal codes.
  const struct {
    // This name serves both as the record field to read and as the control to focus, so it must be
    // right for the two uses.
    const char* campo;
    const char* tabela;
    const char* mensagem;
  } fiscais[] = {{"codigoanp", "pisanp", ", código ANP não encontrado !!!"},
                 {"Tributaria", "tributo", ", situação tributaria não cadastrada !!!"},
                 {"PisGeneroItem", "generoitem", ", gênero do ítem não cadastrado !!!"},
                 {"CodigoServico", "pisservico", ", código de serviço não cadastrado !!!"}};
  for (const auto& f : fiscais) {
    const QString codigo = txt(f.campo);
    // These codes are optional: only one that is filled in has to exist in its table.
    if (codigo.isEmpty()) continue;
    // Stays false when the lookup raises a database error, so a table that cannot be read refuses
    // the code just like a missing one. To save, the user then has to clear the field.
    bool achou = false;
    try {
      achou = existe(QStringLiteral("select codigo from ") + QString::fromLatin1(f.tabela) +
                         QStringLiteral(" where codigo=:codigo limit 1"),
                     {{QStringLiteral("codigo"), codigo}});
    } catch (const ErroBanco&) {
    }
    if (!achou) return recusar(QString::fromUtf8(f.mensagem), kFiscal, QString::fromLatin1(f.campo));
  }
  // 7, 8.
  if (num("PrecoCompra") < 0)
    return recusar(QStringLiteral(", valor negativo não é permitido !!!"), kComplementares, QStringLiteral("PrecoCompra"));
  // Only the type "Produto" needs a sale price above zero. Other types may be saved without one,
  // and so may any type in the rental module.
  if (!(num("PrecoVenda") > 0) && txt("TipoProduto") == QLatin1String("Produto") && !moduloLocadora())
    return recusar(QStringLiteral(", valor menor ou igual a zero não é permitido !!!"), kComplementares,
                   QStringLiteral("PrecoVenda"));
  // 9.
  const QString pesavel = txt("Pesavel");
  if (!pesavel.isEmpty() && pesavel != QLatin1String("S") && pesavel != QLatin1String("N"))
    return recusar(QStringLiteral(", pesável só pode ser (S) Sim ou (N) Não !!!"), QString(), QStringLiteral("Grade"));
  // Empty is not allowed for, unlike Pesavel above, because step 2 has already turned an empty
  // value into "S".
  if (txt("Ativo") != QLatin1String("S") && txt("Ativo") != QLatin1String("N"))
    return recusar(QStringLiteral(", ativo só pode ser (S) Sim ou (N) Não !!!"), QString(), QStringLiteral("Grade"));
  // 10.
  if (num("PrecoCusto") == 0) e.DefinirValor(QStringLiteral("PrecoCusto"), num("PrecoCompra"));
  // 11.
  if (Janela->AbaAberta() == QLatin1String("Restaurante") && !txt("ImpressoraMelvora").isEmpty() &&
      txt("ImpressoraMelvora") == txt("ImpressoraMelvoraRede"))
    return recusar(QStringLiteral(", impressoras não podem ser iguais !!!"), QString(), QStringLiteral("ImpressoraMelvora"));
  // 12, 13.
  if (txt("TipoProduto").isEmpty())
    return recusar(QStringLiteral(", tipo de produto não pode ficar em branco !!!"), kComplementares,
                   QStringLiteral("TipoProduto"));
  if (EstoqueGrupoObrigatorio && txt("Grupo").isEmpty())
    return recusar(QStringLiteral(", grupo não pode ficar em branco, você pode definir na configuração se este campo "
                                  "deve ser obrigatório !!!"),
                   kComplementares, QStringLiteral("Grupo"));
  if (EstoqueSubGrupoObrigatorio && txt("SubGrupo").isEmpty())
    return recusar(QStringLiteral(", sub-grupo não pode ficar em branco, você pode definir na configuração se este "
                                  "campo deve ser obrigatório !!!"),
                   kComplementares, QStringLiteral("SubGrupo"));
  // 14.
  if (txt("Saldo").isEmpty()) e.DefinirValor(QStringLiteral("Saldo"), 0.0);
  // 15. Supplier code.
  const QString codigo = txt("Codigo");
  const QString fornecedor = txt("CodigoFornecedor");
  // A product not yet inserted has no row of its own to leave out, so -1 is used: recno<>-1 keeps
  // the existing rows in the search. For an existing product its own row is excluded, otherwise it
  // would clash with itself.
  const qint64 recno = e.Novo() ? -1 : e.Recno();
  if (!fornecedor.isEmpty()) {
    TConsulta c(&p.VarnelRede);
    // A supplier code must not match another product's own code either, so both columns of the
    // same company are searched with the one value.
    for (const char* coluna : {"codigo", "codigofornecedor"}) {
      c.Close();
      c.SetSQL(QStringLiteral("select empresa,codigo from estoque where %1=:valor and empresa=:empresa and recno<>:recno "
                              "limit 1")
                   .arg(QString::fromLatin1(coluna)));
      c.ParamByName(QStringLiteral("valor")) = fornecedor;
      c.ParamByName(QStringLiteral("empresa")) = empresa;
      c.ParamByName(QStringLiteral("recno")) = recno;
      c.Open();
      if (!c.Eof())
        return recusar(QStringLiteral(", código de fornecedor já existe para o produto [") + c.Fields(0).AsString() +
                           QLatin1Char(' ') + c.Fields(1).AsString() + QStringLiteral("] verifique !!!"),
                       QString(), QStringLiteral("Grade.CodigoFornecedor"));
    }
    c.Close();
    // The second search goes through the grade table and has no company condition, so a match in
    // any company refuses the save.
    c.SetSQL(QStringLiteral("select e.empresa,e.codigo from grade g join estoque e on e.recno=g.id_estoque "
                            "where g.codigofornecedor=:valor limit 1"));
    c.ParamByName(QStringLiteral("valor")) = fornecedor;
    try {
      c.Open();
    } catch (const ErroBanco& erro) {
      // An installation without the grade table is accepted and the check is skipped. Other
      // database errors are passed on, so a failed check is not mistaken for a free code.
      if (erro.Codigo != CodigoErro::TabelaInexistente) throw;
    }
    // Active has to be tested first: after the tolerated error the query is not open and there is
    // no row to ask about.
    if (c.Active() && !c.Eof())
      return recusar(QStringLiteral(", código de fornecedor já existe na grade do produto [") + c.Fields(0).AsString() +
                         QLatin1Char(' ') + c.Fields(1).AsString() + QStringLiteral("] verifique !!!"),
                     QString(), QStringLiteral("Grade.CodigoFornecedor"));
  }
  // 16.
  if (txt("Descricao").isEmpty())
    return recusar(QStringLiteral(", descricão do produto em branco !!!"), QString(), QStringLiteral("Grade.Descricao"));
  if (codigo.isEmpty())
    return recusar(QStringLiteral(", código do produto em branco !!!"), QString(), QStringLiteral("Grade.Codigo"));
  if (txt("Unidade").isEmpty())
    return recusar(QStringLiteral(", unidade não pode ficar em branco !!!"), kFiscal, QStringLiteral("Unidade"));
  // 17, 18.
  if (existe(QStringLiteral("select recno from estoque where empresa=:empresa and codigo=:codigo and recno<>:recno limit 1"),
             {{QStringLiteral("empresa"), empresa}, {QStringLiteral("codigo"), codigo}, {QStringLiteral("recno"), recno}}))
    return recusar(QStringLiteral(", código do produto já existe !!!"), QString(), QStringLiteral("Grade.Codigo"));
  // Kits share the code space of products within a company, so a product may not take the code of
  // a kit. If the kit table does not exist, kit stays false and the save goes on.
  bool kit = false;
  try {
    kit = existe(QStringLiteral("select kitcodigo from kit where empresa=:empresa and kitcodigo=:codigo limit 1"),
                 {{QStringLiteral("empresa"), empresa}, {QStringLiteral("codigo"), codigo}});
  } catch (const ErroBanco& erro) {
    if (erro.Codigo != CodigoErro::TabelaInexistente) throw;
  }
  if (kit)
    return recusar(QStringLiteral(", já existe um kit com esse código operação abortada !!!"), QString(),
                   QStringLiteral("Grade.Codigo"));
  // 19, 20.
  e.DefinirValor(QStringLiteral("Atualizado"), QDate::currentDate());
  // Asked after all the refusals, so the user is not questioned about a record that would fail
  // anyway. It applies to new products only, and only once a width is known: with width 5, the
  // code "123" brings up the question and "00123" does not.
  if (e.Novo() && LarguraCodigo > 0 && codigo.size() != LarguraCodigo &&
      pergunta(m_nomeUsuario() + QStringLiteral(", você está usando um tamanho de código diferente do padrão utilizado no "
                                                "seu cadastro que é de [ ") +
                   QString::number(LarguraCodigo) + QStringLiteral(" ] isso ") +
                   QStringLiteral("poderá lhe causar transtornos no futuro, o ideal é que os códigos tenham o mesmo "
                                  "tamanho, porém gostaria de usar o tamanho fora do seu padrão ?"),
               kResponda) != QLatin1String("SIM")) {
    Janela->Focar(QStringLiteral("Grade.Codigo"));
    return false;
  }
  // 21.
  EmpresaGravacao = empresa;
  // 23. (The kit sheets follow the cost once the row is written.)
  if (e.Novo())
    Janela->DefinirContagemProdutos(Janela->ContagemProdutos() + 1);
  else
    registrarAlteracao(recno);
  return true;
}

// Called from antesGravar, before the row is written, so the log can still set the changed columns
// against the stored row.
void TEstoqueArquivos::registrarAlteracao(qint64 recno) {
  TFormProceda& p = hub();
  TRegistroEditavel& e = Estoque;
  // With replication on, the change log writes those columns itself (its
  // statement goes to the other servers) before the save's own check: a
  // column another station changed since the product was read is told
  // first, nothing written. Otherwise the save writes them, checked.
  if (p.ReplicacaoLigada) e.ConferirOutraEstacao(p.VarnelRede);
  p.RegistrarAlteracao(e.Consulta, QStringLiteral("estoque"), QString::number(recno), &p.VarnelRede,
                       QStringLiteral("empresa,codigo"), e.Mudadas());
}

// The flag says whether the list was opened with a row limit. In that case the title tells the
// user that not everything is shown.
void TEstoqueArquivos::tituloContagem(bool limite) {
  Janela->Titulo(kTituloCadastro + QString::number(Janela->ContagemProdutos()) +
                 (limite ? QStringLiteral(" Registro(s) Mostrado últimos 100 - Use Filtro") : QStringLiteral(" Itens")));
}

// Runs once the row is written. The order matters: the insert is recognised by panel 0 before that
// text is replaced, and PropagarAlteracoes runs before the start values and the old and new codes
// and descriptions are cleared.
void TEstoqueArquivos::depoisGravar() {
  TFormProceda& p = hub();
  TRegistroEditavel& e = Estoque;
  // Uses the company noted in antesGravar together with the saved code and cost, so kits that
  // contain this product can follow its new cost.
  AtualizaCustoKitPrima(EmpresaGravacao, e.Texto(QStringLiteral("Codigo")),
                        N::NumeroSql(e.Numero(QStringLiteral("PrecoCusto"))));
  // The new row is the one this connection inserted, whatever other
  // workstations inserted meanwhile.
  if (Janela->TextoPainel(0) == QStringLiteral("Inclusão"))
    p.RegistrarInclusao(e.Consulta, QStringLiteral("estoque"), QString::number(e.Recno()));
  Janela->Painel(0, QStringLiteral("Gravado"));
  // The hook is optional; with none set, the saved values are simply dropped by the clearing
  // below.
  if (PropagarAlteracoes) PropagarAlteracoes();
  ValoresInicio.clear();
  CodigoAntigo.clear();
  CodigoNovo.clear();
  DescricaoAntiga.clear();
  DescricaoNova.clear();
  EmpresaGravacao.clear();
  // The limit is recognised by looking for the word in the SQL text, so another name or literal
  // containing "limit" would also switch the title.
  tituloContagem(e.Consulta.SQL().contains(QLatin1String("limit"), Qt::CaseInsensitive));
  Janela->Focar(QStringLiteral("Grade"));
}

// ---------------------------------------------------------------------------
// Delete

bool TEstoqueArquivos::antesExcluir() {
  // Two tests with different weight: a product found in sales may still be deleted after a
  // question, whereas one used as a reference is refused outright. A disabled window refuses
  // before anything is read.
  if (!Janela->Habilitada()) return false;
  TRegistroEditavel& e = Estoque;
  const QString empresa = e.Texto(QStringLiteral("Empresa")), codigo = e.Texto(QStringLiteral("Codigo"));
  bool usado = false;
  try {
    usado = existe(QStringLiteral("select recno from vendadet where empresa=:empresa and codigo=:codigo limit 1"),
                   {{QStringLiteral("empresa"), empresa}, {QStringLiteral("codigo"), codigo}});
  } catch (const ErroBanco& erro) {
    // A missing sales table means the product has no sales, so usado stays false. Other errors
    // stop the delete by leaving this method.
    if (erro.Codigo != CodigoErro::TabelaInexistente) throw;
  }
  if (usado) {
    if (pergunta(m_nomeUsuario() + QStringLiteral(", registro usado em movimentação de estoque, deseja realmente excluir ?"),
                 QStringLiteral("Operação Perigosa")) != QLatin1String("SIM")) {
      Janela->Focar(QStringLiteral("Grade"));
      return false;
    }
    // Records that the user was warned and chose to go on, naming the company and code while the
    // record can still give them.
    hub().RegistraLog(QStringLiteral("Exclusão Cadastro Estoque"),
                      QStringLiteral("usuário foi informado que não era recomendavel excluir [") + empresa +
                          QLatin1Char(' ') + codigo + QLatin1Char(']'));
  }
  bool referencia = false;
  try {
    referencia = existe(QStringLiteral("select recno from estoquereferencia where id_estoque=:recno limit 1"),
                        {{QStringLiteral("recno"), e.Recno()}});
  } catch (const ErroBanco& erro) {
    if (erro.Codigo != CodigoErro::TabelaInexistente) throw;
  }
  if (referencia) {
    MostrarMensagem(m_nomeUsuario() + QStringLiteral(", registro usado em referência de produto impossivel excluir ?"),
                    kAtencao, QStringLiteral("ERRO"));
    return false;
  }
  return true;
}

// ---------------------------------------------------------------------------
// After scroll

void TEstoqueArquivos::depoisRolar() {
  TRegistroEditavel& e = Estoque;
  // On an empty set there are no fields to show, and the panels keep their text.
  if (e.Vazio()) return;
  const QString aba = Janela->AbaAberta();
  if (aba == QLatin1String("Restaurante")) Janela->ColocaImagem(e.Texto(QStringLiteral("imfast")));
  // Both panels are emptied first, so a notice about the previous product does not stay when the
  // new one has none.
  Janela->Painel(1, QString());
  Janela->Painel(2, QString());
  if (e.Texto(QStringLiteral("Empresa")) != hub().EmpresaPadrao.Text)
    Janela->Painel(2, QStringLiteral(" Ítem de Empresa diferente da Empresa Padrão !!!"));
  // Written after the company notice into the same panel, so when both apply, the low stock is the
  // one the user sees.
  if (e.Numero(QStringLiteral("Minimo")) > e.Numero(QStringLiteral("Saldo")))
    Janela->Painel(2, QStringLiteral(" Saldo Abaixo do Mínimo !!!"));
  const QString tipo = e.Texto(QStringLiteral("TipoProduto"));
  // The first match wins, and the type comes before the state: an inactive service shows as a
  // service, and an inactive product with a negative balance shows as inactive.
  QString cor = QStringLiteral("Produto");
  if (tipo == QStringLiteral("Serviço")) cor = QStringLiteral("Azul = Serviço");
  else if (tipo == QStringLiteral("Locação")) cor = QStringLiteral("Laranja = Locação");
  else if (tipo == QStringLiteral("Matéria Prima")) cor = QStringLiteral("Verde = Mat Prima");
  else if (e.Texto(QStringLiteral("Ativo")) != QLatin1String("S")) cor = QStringLiteral("Amarelo = Inativo");
  else if (e.Numero(QStringLiteral("Saldo")) < 0) cor = QStringLiteral("Vermelho = Negativo");
  Janela->Painel(1, cor);

  // Tab contents are built only for the tab that is open, which spares the other queries while the
  // user scrolls. Each builder is a hook that may be unset.
  if (aba == QStringLiteral("Cotação") && MontaCotacao) MontaCotacao();
  if (aba == QStringLiteral("Comissão") && MontaComissao) MontaComissao();
  if (aba == QLatin1String("Grade") && MontaGrade) MontaGrade();
  if (aba == QLatin1String("Foto")) {
    QString arquivo;
    try {
      arquivo = LocalFotoDoProduto(hub().VarnelRede, e.Recno());
    } catch (const ErroBanco& erro) {
      // After an error the path stays empty, so the photo area is cleared instead of keeping the
      // previous product's picture.
      hub().RegistraLog(QStringLiteral("Cadastro de Estoque"), erro.Mensagem);
    }
    MostrarFotoDoProduto(arquivo);
  }
}

// Takes three cases: no path clears the picture, a path that cannot be loaded shows the
// replacement picture with a warning, and a readable file is shown. Qt gives a null image both for
// a missing file and for one it cannot decode, so those two look alike here.
void TEstoqueArquivos::MostrarFotoDoProduto(const QString& arquivo) {
  const TRegistroEditavel& e = Estoque;
  if (arquivo.isEmpty()) {
    Janela->MostrarFoto(QString());
  } else if (QImage(arquivo).isNull()) {
    // The stored path stays; the replacement picture says so.
    Janela->MostrarFoto(hub().PastaPrograma() + QStringLiteral("/bmp/foto.bmp"));
    MostrarMensagem(QStringLiteral("Arquivo ilegível") + QStringLiteral(" foto do produto [") +
                        e.Texto(QStringLiteral("Empresa")) + QLatin1Char(' ') + e.Texto(QStringLiteral("Codigo")) +
                        QStringLiteral(" ] danificada ou fora de padrão"),
                    kAtencao, QStringLiteral("OK"), 0, CorMensagem::Vermelho, 3);
  } else {
    Janela->MostrarFoto(arquivo);
  }
}
