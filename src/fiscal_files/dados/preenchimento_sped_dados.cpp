/*
 * Fills block 0 (company, accountant, participants, items) and block C (invoices with their items
 * and tax sums) of a SPED fiscal file from the shop's database. Reference rows are read in sets
 * into maps that last as long as the object, and the writing code then looks them up by key
 * instead of querying per document. Block 0 also stores the company's own CNPJ in the shared run
 * state, which block C compares to tell who issued an incoming note, so it has to run first. Block
 * C gathers documents, lines, keys and titles, rejects some documents with a message, and writes
 * the others one by one while adding to the run's accumulators.
 */
#include "fiscal_files/dados/preenchimento_sped_dados.h"

#include <QHash>
#include <QSet>
#include <algorithm>

#include "fiscal_files/regras/situacao_nota.h"
#include "fiscal_files/sped/vnl_sped_fiscal.h"
#include "platform/banco.h"
#include "platform/leitura_linhas.h"
#include "shared/regras/municipio.h"
#include "shared/rotinas_texto.h"
#include "shared/texto_like.h"

// A row of estoque, kept in produtos_ under its company and code in capitals.
struct TPreenchimentoSpedDados::Produto {
  QString Empresa, Codigo, CodigoBarras, Descricao, Unidade, Ncm, ExIpi, TipoProduto, CodigoAnp;
  double Icms = 0, BaseFixa = 0;
};

// A row of cliente or fornec in one shape, so the writing code need not know which table a party
// came from.
struct TPreenchimentoSpedDados::Parte {
  QString Fantasia, Empresa, Pais, Cgc, Cpf, Ie, Cidade, Uf, Endereco, Numero, Bairro;
  QString Referencia;
  // True for customers, since fornec is read without a `referencia` column; it decides what goes
  // into the participant's complement.
  bool TemReferencia = false;
};

// One shape for the lines of the three tables. Fields a table does not supply keep their zero or
// blank: the PIS and COFINS values are filled for vendadet lines only.
struct TPreenchimentoSpedDados::Linha {
  QChar Origem;  // 'V' vendadet, 'O' osdet, 'M' movdet
  qint64 Recno = 0;
  QString Numero, Codigo, Empresa, Tipo, Unidade, Natureza, SitTrib, Tanque;
  double Qtde = 0, Total = 0, Frete = 0, Icms = 0, Ipi = 0, VlDesconto = 0, ReducaoBase = 0, IcmsSt = 0,
         ReducaoSt = 0, Mva = 0, VlIpi = 0, DespesaAduaneira = 0;
  double Pis = 0, Cofins = 0, PisSt = 0, CofinsSt = 0;
  QString PisCst, CofCst;
  double PisBase = 0, PisAliquota = 0, PisAliquotaValor = 0, CofBase = 0, CofAliquota = 0, CofAliquotaValor = 0;
  // Set for movdet lines, whose product and unit come from the tank and whose item also gets a
  // C171.
  bool Combustivel = false;
};

// The header as read, completed in PreencherBlocoC with its titles and key just before it is
// written. Tipo can change on the way: it becomes "C" when the electronic note was cancelled.
struct TPreenchimentoSpedDados::Documento {
  QChar Origem;  // 'V' venda, 'O' os, 'M' moviment
  QString Numero, Cliente, Empresa, Tipo, Nf, Cupom, Serie, Natureza;
  QDate Data;
  double Total = 0, Acrescimo = 0, Importacao = 0, Frete = 0;
  // Gathered by set queries.
  int Titulos = 0;
  QString TipoPrimeiroTitulo;
  QString Chave;
};

namespace {

using Produto = TPreenchimentoSpedDados::Produto;
using Parte = TPreenchimentoSpedDados::Parte;
using Linha = TPreenchimentoSpedDados::Linha;
using Documento = TPreenchimentoSpedDados::Documento;

// The line break keeps the two parts apart: without it "AB" with "C" and "A" with "BC" would share
// one key.
QString chaveSped(const QString& a, const QString& b) { return a + QLatin1Char('\n') + b; }

// Used both to store and to look up a city; the two must go through the same folding to meet.
QString chaveCidadeSped(const QString& cidade) { return RotinasTexto::TirarAcento(cidade.trimmed().toUpper()); }

// A column the result does not have reads as blank instead of failing, which suits the "select *"
// queries.
QString textoCampoSped(const TConsulta& q, const char* coluna) {
  const std::optional<TCampo> c = q.FindField(QString::fromLatin1(coluna));
  return c ? c->AsString() : QString();
}

double numeroCampoSped(const TConsulta& q, const char* coluna) {
  const std::optional<TCampo> c = q.FindField(QString::fromLatin1(coluna));
  return c ? c->AsFloat() : 0.0;
}

// Keeps the word ISENTO, in capitals only, and otherwise reduces the text to its digits:
// "12.345-6" becomes "123456" and a text without digits becomes blank.
QString digitosSped(const QString& texto) {
  if (texto.trimmed() == QLatin1String("ISENTO")) return texto.trimmed();
  return RotinasTexto::SoNumeros(texto).trimmed();
}

// "('a','b',...)": the values written by the escaping routine.
QString listaSped(const QStringList& valores) {
  // An empty list would give "()", which SQL rejects after "in", so callers must have at least one
  // value.
  QStringList textos;
  for (const QString& v : valores) textos << TextoSql(v);
  return QLatin1Char('(') + textos.join(QLatin1Char(',')) + QLatin1Char(')');
}

// The values in slices a statement can carry.
QList<QStringList> fatiasSped(const QStringList& valores, int tamanho = 500) {
  // 1200 values give slices of 500, 500 and 200; an empty list gives no slice, so a loop over the
  // result runs no query.
  QList<QStringList> fatias;
  for (int i = 0; i < valores.size(); i += tamanho) fatias << valores.mid(i, tamanho);
  return fatias;
}

// Rounds halves away from zero before the integer division, which by itself cuts towards zero:
// 12350 gives 124 and -12350 gives -124.
qint64 centavosSped(const TMoeda& m) { return (m.DezMilesimos + (m.DezMilesimos < 0 ? -50 : 50)) / 100; }

// The condition (" where ...") of block C's documents of the period in
// `tabela` ("venda", "os" or "moviment"): invoiced sales and service orders
// of the ticked kinds, or fuel purchases, with the values written in.
QString condicaoDocumentosCSped(const QString& tabela, const TExecucaoSped& e) {
  // The values are written in rather than bound because this text is reused inside a larger
  // statement: PreencherBlocoC uses it to read the documents and again to select the numbers their
  // lines, keys and authorisations are joined to. Both uses must agree, or documents would lack
  // their rows.
  const bool combustivel = tabela == QLatin1String("moviment");
  const QString empresa = TextoSql(e.EmpresaCaixa);
  QString sql = QStringLiteral(" where data between ") + LiteralSql(e.Inicio) + QStringLiteral(" and ") +
                LiteralSql(e.Fim) + QStringLiteral(" and empresa=") + empresa;
  // A coupon without an invoice is the fiscal printer's (C400 family):
  // such documents are not read, so the month's coupons are not held here.
  // "nf<>''" leaves out a null number as the blank one, and lets the
  // company-and-number index pick the month's invoices out of its coupons.
  sql += combustivel ? QStringLiteral(" and tipo='2' and nf<>''")
                     : QStringLiteral(" and tipo<>'' and locate(tipo,") + TextoSql(TiposDocumentosSped(e.Tipos)) +
                           QStringLiteral(")>0 and nf<>''");
  // Under profile A the consumer notes are written as C350 only.
  if (!combustivel && e.PerfilA)
    sql += QStringLiteral(" and not (") + CondicaoNotaConsumidorSped(tabela, empresa) + QLatin1Char(')');
  return sql;
}

// The kinds whose lines go to C170 (besides third-party electronic invoices).
bool tipoComItensSped(const QString& tipo) {
  // A kind missing here gets items only as a third party's electronic note. escreverDocumento can
  // still withdraw the items for some of the kinds listed.
  static const QStringList kTipos = {"0", "1", "2", "3", "4", "5", "7", "8"};
  return kTipos.contains(tipo);
}

}  // namespace

TPreenchimentoSpedDados::TPreenchimentoSpedDados(TConexao& rede, TConexao& local, TVnlSPEDFiscal& sped,
                                                 TExecucaoSped& execucao)
    : rede_(rede), local_(local), sped_(sped), execucao_(execucao), cadastros_(sped.Bloco_0()) {}

// Defined here because the maps hold the nested structs by value, and those are complete only in
// this source.
TPreenchimentoSpedDados::~TPreenchimentoSpedDados() = default;

// --- reference tables -------------------------------------------------------

void TPreenchimentoSpedDados::lerUnidadesENaturezas() {
  // Loads once per object. The blank key inserted at the end marks the load as done even when both
  // tables are empty.
  if (!unidades_.isEmpty() || !naturezas_.isEmpty()) return;
  TConsulta u(&rede_);
  u.SetSQL(QStringLiteral("select recno,descricao from unidade order by recno"));
  u.Open();
  for (; !u.Eof(); u.Next()) {
    const QString d = u.Fields(1).AsString();
    // Rows come in recno order, so of two units with the same description the lowest recno stays.
    if (!unidades_.contains(d)) unidades_.insert(d, u.Fields(0).AsString());
  }
  TConsulta n(&rede_);
  n.SetSQL(QStringLiteral("select codigo,descricao,contanaliticacontabil from natureza order by recno"));
  n.Open();
  for (; !n.Eof(); n.Next()) {
    const QString c = n.Fields(0).AsString();
    if (!naturezas_.contains(c)) naturezas_.insert(c, {n.Fields(1).AsString(), n.Fields(2).AsString()});
  }
  // Also replaces a blank code read from the table, so a blank operation finds neither description
  // nor account.
  naturezas_.insert(QString(), {});
}

// An unknown unit gives a blank code. The text must match the stored description exactly, and
// lerUnidadesENaturezas must have run.
QString TPreenchimentoSpedDados::codigoUnidade(const QString& unidade) const { return unidades_.value(unidade); }

// Brings the asked codes into produtos_ with one query, so that produto can answer from memory.
// Codes already known and repeats within the request are dropped first.
void TPreenchimentoSpedDados::lerProdutos(const QStringList& codigos) {
  QStringList faltam;
  QSet<QString> pedidos;
  for (const QString& c : codigos)
    if (!primeiraEmpresaDoProduto_.contains(c) && !pedidos.contains(c)) {
      pedidos.insert(c);
      faltam << c;
    }
  // One statement for every code asked, however many; the month's thousands
  // of rows read without copying them.
  if (!faltam.isEmpty()) {
    QString sql = QStringLiteral(
        "select empresa,codigo,codigofornecedor,descricao,unidade,icms,ncm,codexipi,tipoproduto,codigoanp,"
        "BaseCalculoIcmsFixa from estoque where codigo in ");
    sql += listaSped(faltam);
    // In a multi-company run the other companies' rows are not loaded at all, so produto finds
    // nothing under them.
    if (execucao_.MultiEmpresa) sql += QStringLiteral(" and empresa=") + TextoSql(execucao_.EmpresaCaixa);
    TLeituraLinhas q(rede_, sql + QStringLiteral(" order by recno"));
    for (; !q.Eof(); q.Next()) {
      Produto p;
      p.Empresa = q.Texto(0);
      p.Codigo = q.Texto(1);
      p.CodigoBarras = q.Texto(2);
      p.Descricao = q.Texto(3);
      p.Unidade = q.Texto(4);
      p.Icms = q.Numero(5);
      p.Ncm = q.Texto(6);
      p.ExIpi = q.Texto(7);
      p.TipoProduto = q.Texto(8);
      p.CodigoAnp = q.Texto(9);
      p.BaseFixa = q.Numero(10);
      const QString chave = chaveSped(p.Empresa.toUpper(), p.Codigo.toUpper());
      // A row already held is never replaced. The lowest recno of a company and code wins, and the
      // pointers produto has handed out keep their contents.
      if (produtos_.count(chave)) continue;
      // The first row of a code in recno order decides which company answers when produto is
      // called without one. These reads come before p is moved into the map.
      if (!primeiraEmpresaDoProduto_.contains(p.Codigo.toUpper()))
        primeiraEmpresaDoProduto_.insert(p.Codigo.toUpper(), p.Empresa.toUpper());
      produtos_.emplace(chave, std::move(p));
    }
    // A code without a row is remembered too, so it is not asked again.
    for (const QString& c : faltam)
      if (!primeiraEmpresaDoProduto_.contains(c.toUpper())) primeiraEmpresaDoProduto_.insert(c.toUpper(), QString());
  }
}

// Returns null when the product was not loaded or does not exist. Without a company it uses the
// code's first one: "ab1", first seen in LOJA, is sought as LOJA, a line break and AB1. The key is
// built in a member even though the method is const, so two threads must not call it at once.
const Produto* TPreenchimentoSpedDados::produto(const QString& codigo, const QString& empresa) const {
  const QString c = codigo.toUpper();
  const QString e = empresa.isEmpty() ? primeiraEmpresaDoProduto_.value(c) : empresa.toUpper();
  // The key written into a text kept between look-ups (no text made for each).
  chaveProduto_.resize(0);
  chaveProduto_ += e;
  chaveProduto_ += QLatin1Char('\n');
  chaveProduto_ += c;
  const auto achado = produtos_.find(chaveProduto_);
  return achado == produtos_.end() ? nullptr : &achado->second;
}

// Loads parties by name from both tables, because the same name may be needed as customer or as
// supplier. Names found in either map are not asked again; a name found in neither is queried
// again on the next call.
void TPreenchimentoSpedDados::lerPartes(const QStringList& nomes) {
  QStringList faltam;
  QSet<QString> pedidos;
  for (const QString& n : nomes) {
    const QString t = n.trimmed();
    if (!t.isEmpty() && !clientes_.count(t.toUpper()) && !fornecedores_.count(t.toUpper()) && !pedidos.contains(t)) {
      pedidos.insert(t);
      faltam << t;
    }
  }
  QStringList cidades;
  for (const QStringList& fatia : fatiasSped(faltam)) {
    for (const bool cliente : {true, false}) {
      TConsulta q(&rede_);
      const QString sql =
          cliente ? QStringLiteral("select fantasia,empresa,pais,cgc,cpf,inscricaoestadual,cidade,uf,endereco,numero,"
                                   "bairro,referencia from cliente where fantasia in ")
                  : QStringLiteral("select fantasia,empresa,pais,cgc,cpf,inscricaoestadual,cidade,uf,endereco,numero,"
                                   "bairro from fornec where fantasia in ");
      q.SetSQL(sql + listaSped(fatia) + QStringLiteral(" order by recno"));
      q.Open();
      // The rest of the loop is the same for both tables; only this map and the extra customer
      // column differ.
      auto& destino = cliente ? clientes_ : fornecedores_;
      for (; !q.Eof(); q.Next()) {
        Parte p;
        p.Fantasia = q.Fields(0).AsString();
        p.Empresa = q.Fields(1).AsString();
        p.Pais = q.Fields(2).AsString();
        p.Cgc = q.Fields(3).AsString();
        p.Cpf = q.Fields(4).AsString();
        p.Ie = q.Fields(5).AsString();
        p.Cidade = q.Fields(6).AsString();
        p.Uf = q.Fields(7).AsString();
        p.Endereco = q.Fields(8).AsString();
        p.Numero = q.Fields(9).AsString();
        p.Bairro = q.Fields(10).AsString();
        p.TemReferencia = cliente;
        if (cliente) p.Referencia = q.Fields(11).AsString();
        if (!p.Cidade.trimmed().isEmpty()) cidades << p.Cidade.trimmed();
        // The key is worked out before emplace moves p, since std::move is only a cast. An
        // existing entry is kept, so the first row by recno wins for a repeated name.
        destino.emplace(p.Fantasia.trimmed().toUpper(), std::move(p));
      }
    }
  }
  // The whole city table once (a few thousand rows at most), by its names in
  // capitals without accents: "São Paulo" of a customer finds "SAO PAULO".
  if (!cidadesLidas_ && !cidades.isEmpty()) {
    // A flag is used instead of testing the map, so an empty city table is not read again.
    cidadesLidas_ = true;
    TConsulta q(&rede_);
    q.SetSQL(QStringLiteral("select cidade,cidadecodigo from cidade order by recno"));
    q.Open();
    for (; !q.Eof(); q.Next())
      cidades_[chaveCidadeSped(q.Fields(0).AsString())] << qMakePair(q.Fields(0).AsString(), q.Fields(1).AsString());
  }
  if (paises_.isEmpty()) {
    TConsulta q(&rede_);
    q.SetSQL(QStringLiteral("select pais,codigo from pais order by recno"));
    q.Open();
    for (; !q.Eof(); q.Next())
      if (!paises_.contains(q.Fields(0).AsString().toUpper()))
        paises_.insert(q.Fields(0).AsString().toUpper(), q.Fields(1).AsString());
    // A blank country resolves to a blank code, and this entry also keeps an empty country table
    // from being read on each call.
    paises_.insert(QString(), QString());
  }
}

// The name is trimmed and put in capitals as it was when stored. Null means lerPartes did not find
// it in the chosen table.
const Parte* TPreenchimentoSpedDados::parte(const QString& nome, bool cliente) const {
  const auto& origem = cliente ? clientes_ : fornecedores_;
  const auto achada = origem.find(nome.trimmed().toUpper());
  return achada == origem.end() ? nullptr : &achada->second;
}

// The municipality code of a city in its state: the first registered code
// of that name that begins with the state's two digits (99 abroad).
int TPreenchimentoSpedDados::codigoMunicipio(const QString& cidade, const QString& uf) const {
  // Several states can have a city of the same name. For SP the prefix is 35, so a code starting
  // with 31 is passed over and 3550308 is taken. An unknown state or no match gives 0.
  const QString prefixo = CodigoEstadoIbge(uf);
  if (prefixo.isEmpty()) return 0;
  for (const auto& [nome, codigo] : cidades_.value(chaveCidadeSped(cidade)))
    if (codigo.startsWith(prefixo)) return codigo.trimmed().toInt();
  return 0;
}

void TPreenchimentoSpedDados::lerTanques() {
  // The blank entry added at the end makes this test hold after the first load, even without
  // tanks.
  if (!tanquesPorNome_.isEmpty()) return;
  TConsulta q(&rede_);
  q.SetSQL(QStringLiteral("select recno,nome,codigo,empresa from tanque order by recno"));
  q.Open();
  for (; !q.Eof(); q.Next()) {
    const QString empresa = q.Fields(3).AsString().toUpper();
    const QString nome = chaveSped(empresa, q.Fields(1).AsString().toUpper());
    // From company and tank name to the tank's recno and product code; this is how a fuel line,
    // which names a tank, gets its product.
    if (!tanquesPorNome_.contains(nome)) tanquesPorNome_.insert(nome, {q.Fields(0).AsString(), q.Fields(2).AsString()});
    const QString produto = chaveSped(empresa, q.Fields(2).AsString().toUpper());
    // The way back, from product to tank. When several tanks hold one product, the one with the
    // lowest recno is reported.
    if (!tanquePorProduto_.contains(produto)) tanquePorProduto_.insert(produto, q.Fields(0).AsString());
  }
  tanquesPorNome_.insert(QString(), {});
}

void TPreenchimentoSpedDados::AdicionarProduto(const QString& codigo) {
  // Registers the item once; later calls for the same code end here without a query. A code absent
  // from estoque adds nothing to block 0.
  if (cadastros_.TemItem(codigo)) return;
  lerUnidadesENaturezas();
  lerProdutos({codigo});
  // No company is passed, so the code's first company supplies the description, unit and NCM.
  const Produto* p = produto(codigo);
  if (!p) return;
  ItemSped item;
  item.Codigo = p->Codigo;
  item.Descricao = p->Descricao;
  item.CodigoBarras = p->CodigoBarras;
  item.Unidade = p->Unidade;
  item.CodigoUnidade = codigoUnidade(p->Unidade);
  item.Icms = p->Icms;
  item.Ncm = p->Ncm;
  item.ExIpi = p->ExIpi;
  item.TipoProduto = p->TipoProduto;
  item.CodigoAnp = p->CodigoAnp;
  cadastros_.AdicionarItem(item);
}

void TPreenchimentoSpedDados::AdicionarNatureza(const QString& natureza) {
  // Without block 0 there is no list of operations to fill, so the call does nothing.
  if (!execucao_.Bloco0) return;
  lerUnidadesENaturezas();
  // The code is registered by its digits, "5.102" as "5102", but the description is looked up with
  // the text as stored in the table. A text without digits is not registered.
  const QString cfop = RotinasTexto::SoNumeros(natureza).trimmed();
  if (cfop.isEmpty()) return;
  cadastros_.AdicionarNatureza(cfop, naturezas_.value(natureza).first);
}

// --- block 0 -------------------------------------------------------------------

bool TPreenchimentoSpedDados::PreencherBloco0(const std::function<void(int, int)>& progresso) {
  // Writes the opening records, the company and the accountant, then the participants cited by the
  // period's invoices. Returns false when the company row is not found; by then 0000 and 0001 are
  // already filled, and the latter says the block has no data.
  TBloco_0& b0 = sped_.Bloco_0();
  TRegistro0000& r = b0.Registro0000();
  r.COD_VER = CodVerDoPeriodo(execucao_.Inicio);
  r.COD_FIN = execucao_.RemessaSubstituta ? 1 : 0;
  r.DT_INI = execucao_.Inicio;
  r.DT_FIN = execucao_.Fim;
  r.IND_PERFIL = execucao_.PerfilA ? pfPerfilA : pfPerfilB;
  r.IND_ATIV = execucao_.AtividadeOutros ? 1 : 0;

  // The company: the general configuration, or the company row of the box.
  TConsulta empresa(&rede_);
  // Declared out here because `origem` may point to it until the accountant's record is filled.
  TConsulta contador(&rede_);
  if (execucao_.MultiEmpresa) {
    empresa.SetSQL(QStringLiteral("select * from empresa where descricao=:d limit 0,1"));
    empresa.ParamByName(QStringLiteral("d")) = execucao_.EmpresaCaixa;
  } else {
    empresa.SetSQL(QStringLiteral("select * from configgeral order by recno limit 0,1"));
  }
  empresa.Open();
  // A row alone is not enough: it must also have a recno, otherwise the company counts as missing.
  const bool temEmpresa = !empresa.Eof() && !textoCampoSped(empresa, "recno").isEmpty();
  // The company table and the general configuration name these columns differently, and the
  // SUFRAMA number of the latter case lives in configsped.
  if (execucao_.MultiEmpresa) {
    r.CNPJ = digitosSped(textoCampoSped(empresa, "cnpj"));
    r.IE = digitosSped(textoCampoSped(empresa, "InscricaoEstadual"));
    r.IM = textoCampoSped(empresa, "inscricaomunicipal");
    r.SUFRAMA = textoCampoSped(empresa, "suframa");
  } else {
    r.CNPJ = digitosSped(textoCampoSped(empresa, "CNPJEmpresa"));
    r.IE = digitosSped(textoCampoSped(empresa, "InscricaoEstadualEmpresa"));
    r.IM = FiltrarCaracteres(textoCampoSped(empresa, "inscricaomunicipal"));
    TConsulta sped(&rede_);
    sped.SetSQL(QStringLiteral("select suframa from configsped order by recno limit 0,1"));
    sped.Open();
    if (!sped.Eof()) r.SUFRAMA = sped.Fields(0).AsString();
  }
  r.CPF.clear();
  r.NOME = FiltrarCaracteres(textoCampoSped(empresa, "RazaoSocial"));
  r.UF = textoCampoSped(empresa, "SiglaEstado");
  const QString cidade =
      FiltrarCaracteres(textoCampoSped(empresa, execucao_.MultiEmpresa ? "Cidade" : "CidadeEmpresa"));
  // Searched by name alone, taking the first row by recno. When the city is blank or not
  // registered, COD_MUN is left as it was.
  if (!cidade.isEmpty()) {
    TConsulta c(&rede_);
    c.SetSQL(QStringLiteral("select cidadecodigo from cidade where cidade=:c order by recno limit 0,1"));
    c.ParamByName(QStringLiteral("c")) = cidade;
    c.Open();
    if (!c.Eof()) r.COD_MUN = c.Fields(0).AsString().trimmed().toInt();
  }
  // Kept for escreverDocumento, which compares a supplier's CNPJ with it. Both sides pass through
  // digitosSped, so punctuation does not matter.
  execucao_.CnpjProprio = r.CNPJ;

  b0.Registro0001().IND_MOV = temEmpresa ? 0 : 1;
  if (!temEmpresa) return false;

  TRegistro0005& r5 = b0.Registro0005();
  r5.FANTASIA = textoCampoSped(empresa, "RazaoSocial");
  r5.CEP = digitosSped(textoCampoSped(empresa, "cep"));
  r5.END = textoCampoSped(empresa, "endereco");
  r5.NUM = textoCampoSped(empresa, "numero");
  r5.COMPL = textoCampoSped(empresa, "complemento");
  r5.BAIRRO = textoCampoSped(empresa, "bairro");
  r5.FONE = digitosSped(textoCampoSped(empresa, "telefone"));
  r5.FAX = digitosSped(textoCampoSped(empresa, "faxestado"));
  r5.EMAIL.clear();

  // The accountant: the SPED configuration, or the company row.
  const TConsulta* origem = &empresa;
  // In a multi-company run the accountant's columns are read from the company row already open.
  if (!execucao_.MultiEmpresa) {
    contador.SetSQL(QStringLiteral("select * from configsped order by recno limit 0,1"));
    contador.Open();
    origem = &contador;
  }
  TRegistro0100& r1 = b0.Registro0100();
  r1.NOME = textoCampoSped(*origem, "SpedContadorNome");
  r1.CPF = digitosSped(textoCampoSped(*origem, "SpedContadorCpf"));
  r1.CRC = textoCampoSped(*origem, "SpedContadorCrc");
  r1.CNPJ = digitosSped(textoCampoSped(*origem, "SpedContadorCnpj"));
  r1.CEP = digitosSped(textoCampoSped(*origem, "SpedContadorCep"));
  r1.END = textoCampoSped(*origem, "SpedContadorEndereco");
  r1.NUM = textoCampoSped(*origem, "SpedContadorNum");
  r1.COMPL = textoCampoSped(*origem, "SpedContadorComplemento");
  r1.BAIRRO = textoCampoSped(*origem, "spedcontadorbairro");
  r1.FONE = digitosSped(textoCampoSped(*origem, "SpedContadorfone"));
  r1.FAX = digitosSped(textoCampoSped(*origem, "SpedContadorFax"));
  r1.EMAIL = textoCampoSped(*origem, "SpedContadorEmail").trimmed();
  // A blank or non-numeric code becomes 0.
  r1.COD_MUN = textoCampoSped(*origem, "SpedContadorCidadecodigo").trimmed().toInt();

  // The participants of the period's invoices, in the order they come.
  struct Citado {
    QString Cliente, Tipo;
  };
  QList<Citado> citados;
  // Adds the distinct parties of one table. The mark :tipos exists only in the text for sales and
  // service orders, so it is bound under the same test.
  const auto lerCitados = [&](const QString& tabela, bool combustivel) {
    TConsulta q(&rede_);
    // Grouped by sorting the period's rows (sql_big_result), not by walking
    // the whole table along its customer index.
    QString sql = QStringLiteral("select sql_big_result cliente,min(tipo) from ") + tabela +
                  QStringLiteral(" where nf<>'' and data between :ini and :fim");
    // Fuel purchases are listed whenever block C lists them.
    sql += combustivel ? QStringLiteral(" and tipo='2'") : QStringLiteral(" and tipo<>'' and locate(tipo,:tipos)>0");
    if (execucao_.MultiEmpresa) sql += QStringLiteral(" and empresa=:empresa");
    // Ordering by the lowest recno lists the parties in order of first appearance, and min(tipo)
    // gives one kind for a party that has several.
    q.SetSQL(sql + QStringLiteral(" group by cliente order by min(recno)"));
    if (!combustivel) q.ParamByName(QStringLiteral("tipos")) = execucao_.Tipos;
    if (execucao_.MultiEmpresa) q.ParamByName(QStringLiteral("empresa")) = execucao_.EmpresaCaixa;
    q.ParamByName(QStringLiteral("ini")) = execucao_.Inicio;
    q.ParamByName(QStringLiteral("fim")) = execucao_.Fim;
    q.Open();
    for (; !q.Eof(); q.Next()) citados << Citado{q.Fields(0).AsString(), q.Fields(1).AsString()};
  };
  lerCitados(QStringLiteral("venda"), false);
  lerCitados(QStringLiteral("os"), false);
  lerCitados(QStringLiteral("moviment"), true);
  QStringList nomes;
  for (const Citado& c : citados) nomes << c.Cliente;
  // All the names go in one call, so the loop below finds the parties in memory.
  lerPartes(nomes);
  int feitos = 0;
  for (const Citado& c : citados) {
    if (progresso) progresso(++feitos, int(citados.size()));
    // The kind of the document decides whether the name is sought among customers or suppliers.
    const Parte* p = parte(c.Cliente, TipoComClienteSped(c.Tipo));
    if (!p || p->Fantasia.trimmed().isEmpty()) continue;
    // "-1" is the answer for a party not yet registered. A name cited by more than one table is
    // thus written once, with the data of its first citation.
    if (cadastros_.CodPart(c.Cliente) != QLatin1String("-1")) continue;
    ParticipanteSped s;
    s.Nome = c.Cliente.trimmed();
    s.CodigoPais = paises_.value(p->Pais.trimmed().toUpper());
    s.Cnpj = p->Cgc;
    s.Cpf = p->Cpf;
    s.InscricaoEstadual = p->Ie;
    s.CodigoMunicipio = codigoMunicipio(p->Cidade, p->Uf);
    s.Endereco = p->Endereco;
    s.Numero = p->Numero;
    // Suppliers have no reference column, so a fixed text fills their complement.
    s.Complemento = p->TemReferencia ? p->Referencia : QStringLiteral("RUA");
    s.Bairro = p->Bairro;
    cadastros_.AdicionarParticipante(s, execucao_.Criticas);
  }
  return true;
}

// --- block C -------------------------------------------------------------------

bool TPreenchimentoSpedDados::ContemServico(const QString& empresa, const QString& numero) {
  // Looks in the sale lines and then in the service order lines, stopping at the first table with
  // a service. A blank company drops both company conditions and the bound value together; the
  // three tests must stay alike, or the statement and its parameters would not match.
  for (const char* tabela : {"vendadet", "osdet"}) {
    TConsulta q(&rede_);
    QString sql = QStringLiteral("select 1 from ") + QString::fromLatin1(tabela) +
                  QStringLiteral(" d join estoque e on e.codigo=d.codigo");
    if (!empresa.isEmpty()) sql += QStringLiteral(" and e.empresa=d.empresa");
    sql += QStringLiteral(" where d.numero=:n and e.tipoproduto='Serviço'");
    if (!empresa.isEmpty()) sql += QStringLiteral(" and d.empresa=:e");
    q.SetSQL(sql + QStringLiteral(" limit 0,1"));
    q.ParamByName(QStringLiteral("n")) = numero;
    if (!empresa.isEmpty()) q.ParamByName(QStringLiteral("e")) = empresa;
    q.Open();
    if (!q.Eof()) return true;
  }
  return false;
}

OpcoesIcms TPreenchimentoSpedDados::opcoesDaEmpresa(const QString& empresa) {
  // Read once per company: this runs for each document written with values, always for the same
  // company of the run.
  if (opcoes_.contains(empresa)) return opcoes_.value(empresa);
  OpcoesIcms o;
  TConsulta q(&rede_);
  q.SetSQL(QStringLiteral(
      "select usarformulapersonalizadaicm,calcularicmsretido,calcularreducaoicmscpf,nfebasecalculocomfrete,"
      "nfebasecalculocomacrescimo,nfebasecalculocomipi,nfecalcimportacaoalternativo from empresa where descricao=:e "
      "limit 0,1"));
  q.ParamByName(QStringLiteral("e")) = empresa;
  try {
    q.Open();
    if (!q.Eof()) {
      // Anything other than S, in either case and with blanks around it, means no.
      const auto sim = [&q](int i) { return q.Fields(i).AsString().trimmed().toUpper() == QLatin1String("S"); };
      o.FormulaPersonalizada = sim(0);
      o.IcmsRetido = sim(1);
      o.ReducaoPessoaFisica = sim(2);
      o.BaseComFrete = sim(3);
      o.BaseComAcrescimo = sim(4);
      o.BaseComIpi = sim(5);
      o.ImportacaoAlternativa = sim(6);
    }
  } catch (const ErroBanco&) {
    // A company table without these options calculates with none.
  }
  // Stored even after a failed query, so the failing statement is not repeated for each document.
  opcoes_.insert(empresa, o);
  return o;
}

// The document's ICMS, ST and IPI totals: the lines of its table (service
// orders' lines for an "OS" number, sale lines otherwise), the party and
// the company's options, as the tax routine computes them.
TotaisIcms TPreenchimentoSpedDados::impostosDoDocumento(const Documento& d, const QList<const Linha*>& linhas) {
  // The number's prefix decides, not the document's Origem. Lines of movdet match neither value,
  // so a document with only those lines gets empty totals unless the custom formula answers first.
  const QChar origem = d.Numero.startsWith(QLatin1String("OS")) ? QLatin1Char('O') : QLatin1Char('V');
  const OpcoesIcms opcoes = opcoesDaEmpresa(execucao_.EmpresaCaixa);
  // The hook is tested as well as the option, because calling it unset would fail. When it
  // answers, none of the data below is gathered.
  if (opcoes.FormulaPersonalizada && CalculoPorFormula)
    return CalculoPorFormula(origem == QLatin1Char('O') ? QStringLiteral("osdet") : QStringLiteral("vendadet"),
                             d.Cliente, execucao_.EmpresaCaixa, d.Numero, d.Acrescimo, d.Importacao);
  DocumentoIcms documento;
  documento.ValorImportacao = d.Importacao;
  documento.AcrescimoTotal = d.Acrescimo;
  if (const Parte* c = parte(d.Cliente, true)) {
    // A customer with a CPF on record counts as a natural person.
    documento.PessoaFisica = !c->Cpf.trimmed().isEmpty();
    if (!c->Uf.isEmpty()) {
      // The margin is read once per state; a missing row or a failed query is remembered as 0.
      if (!margensEstado_.contains(c->Uf)) {
        TConsulta q(&rede_);
        q.SetSQL(QStringLiteral("select mva from estado where codigo=:u limit 0,1"));
        q.ParamByName(QStringLiteral("u")) = c->Uf;
        double mva = 0;
        try {
          q.Open();
          if (!q.Eof()) mva = q.Fields(0).AsFloat();
        } catch (const ErroBanco&) {
        }
        margensEstado_.insert(c->Uf, mva);
      }
      documento.MargemEstado = margensEstado_.value(c->Uf);
    }
  }
  if (opcoes.ImportacaoAlternativa) {
    const Parte* f = parte(d.Cliente, false);
    const QString pais = f ? f->Pais.trimmed() : QString();
    // A blank country does not count as foreign, and the comparison is with BRASIL in capitals.
    // The document's freight is passed on only for a foreign supplier.
    documento.FornecedorEstrangeiro = !pais.isEmpty() && pais != QLatin1String("BRASIL");
    if (documento.FornecedorEstrangeiro) documento.FreteDocumento = d.Frete;
  }
  QList<LinhaIcms> valores;
  for (const Linha* l : linhas) {
    // Lines of the other tables can be in the list because lines are gathered by number alone;
    // lines of kind R are left out of the calculation.
    if (l->Origem != origem || l->Tipo == QLatin1String("R")) continue;
    LinhaIcms v;
    v.Tipo = l->Tipo;
    v.Situacao = l->SitTrib;
    v.Total = l->Total;
    v.Icms = l->Icms;
    v.IcmsSt = l->IcmsSt;
    v.ReducaoBase = l->ReducaoBase;
    v.ReducaoSt = l->ReducaoSt;
    v.Mva = l->Mva;
    v.Frete = l->Frete;
    v.Ipi = l->VlIpi;
    v.DespesaAduaneira = l->DespesaAduaneira;
    v.Pis = l->Pis;
    v.Cofins = l->Cofins;
    // The fixed base comes from the product of the line's own company, while the product type used
    // for kind 2 below comes from the company of the run.
    if (const Produto* p = produto(l->Codigo, l->Empresa)) {
      v.ProdutoExiste = true;
      v.BaseFixa = p->BaseFixa;
    }
    if (v.Tipo == QLatin1String("2"))
      if (const Produto* p = produto(l->Codigo, execucao_.EmpresaCaixa)) v.TipoProduto = p->TipoProduto;
    // Summed over the accepted lines only, and complete before the calculation receives it.
    documento.SomaTotais += v.Total;
    valores << v;
  }
  if (valores.isEmpty()) return {};
  return CalcularTotaisIcms(valores, documento, opcoes);
}

void TPreenchimentoSpedDados::escreverDocumento(const Documento& d, const QList<const Linha*>& linhas) {
  // Writes one C100 with its items and situation totals, and adds to the run's accumulators.
  // Units, tanks, products and parties must already be loaded and the document's key and titles
  // set, since here they are mostly just looked up.
  TRegistroC100& c = sped_.Bloco_C().RegistroC001().RegistroC100.Novo();
  // The first digit of the operation gives the direction: 5, 6 and 7 are outgoing, anything else
  // incoming. A blank operation yields a null character and so counts as incoming.
  const QChar operacao = d.Natureza.isEmpty() ? QChar() : d.Natureza.at(0);
  if (operacao == QLatin1Char('5') || operacao == QLatin1Char('6') || operacao == QLatin1Char('7')) {
    c.IND_OPER = 1;
    c.IND_EMIT = 0;
  } else {
    c.IND_OPER = 0;
    const Parte* f = parte(d.Cliente, false);
    const QString cgc = f && f->Empresa.compare(execucao_.EmpresaCaixa, Qt::CaseInsensitive) == 0
                            ? digitosSped(f->Cgc)
                            : QString();
    // An incoming note counts as the company's own only when the supplier row belongs to this
    // company and carries its CNPJ. A missing supplier or a blank CNPJ makes it a third party's.
    c.IND_EMIT = !cgc.isEmpty() && cgc == execucao_.CnpjProprio ? 0 : 1;
  }
  c.COD_PART = cadastros_.CodPart(d.Cliente);
  c.COD_MOD = d.Chave.isEmpty() ? QStringLiteral("01") : QStringLiteral("55");
  c.CHV_NFE = d.Chave.left(44);
  // An NF-e's series is the one its key carries (the movement's own
  // series column is not where the note's series is kept).
  c.SER = c.CHV_NFE.size() == 44 ? QString::number(c.CHV_NFE.mid(22, 3).toInt()) : d.Serie;
  // Without an invoice number the coupon's number is used, reduced to its digits.
  c.NUM_DOC = RotinasTexto::SoNumeros(d.Nf.trimmed().isEmpty() ? d.Cupom : d.Nf).trimmed();
  // A cancelled invoice (its movement became type "C") goes with its
  // operation, model, series, number and key only: no party, dates or
  // values, no items nor analytic lines, nothing into the apuration.
  if (d.Tipo == QLatin1String("C")) {
    c.COD_SIT = sdCancelado;
    c.COD_PART.clear();
    // Here the digits are taken before cutting to 44, so separators in the stored key do not use
    // up any of its places.
    c.CHV_NFE = RotinasTexto::SoNumeros(d.Chave).left(44);
    // Leaves before the taxes are computed, so a cancelled note adds nothing to the accumulators
    // or to the ST by state.
    return;
  }
  c.COD_SIT = sdRegular;
  c.DT_DOC = d.Data;
  c.DT_E_S = d.Data;
  // Goods of 100.00 with a surcharge of 10.00 give a document value of 110.00; the two parts
  // follow separately.
  c.VL_DOC = ValorSped(d.Total + d.Acrescimo);
  c.VL_MERC = ValorSped(d.Total);
  c.VL_OUT_DA = ValorSped(d.Acrescimo);
  c.IND_FRT = tfSemCobrancaFrete;
  c.IND_PGTO = IndPgtoDosTitulosSped(d.Titulos, d.TipoPrimeiroTitulo);

  // The lines of the document's own table for the discount and PIS/COFINS
  // sums; the per-unit discount times the quantity.
  const QChar tabelaSomas = d.Tipo == QLatin1String("0") ? QLatin1Char('O') : QLatin1Char('V');
  // Each line is rounded to cents before it is added, so the header equals the sum of rounded
  // lines rather than a rounded sum.
  qint64 desconto = 0, pis = 0, cofins = 0, pisSt = 0, cofinsSt = 0;
  for (const Linha* l : linhas) {
    if (l->Origem != tabelaSomas || l->Tipo == QLatin1String("R")) continue;
    desconto += centavosSped(ValorSped(l->Qtde * l->VlDesconto));
    pis += centavosSped(ValorSped(l->Pis));
    cofins += centavosSped(ValorSped(l->Cofins));
    pisSt += centavosSped(ValorSped(l->PisSt));
    cofinsSt += centavosSped(ValorSped(l->CofinsSt));
  }
  // Cents back to ten-thousandths: 150 becomes 15000, that is 1.50.
  c.VL_DESC = TMoeda::DeDezMilesimos(desconto * 100);
  c.VL_PIS = TMoeda::DeDezMilesimos(pis * 100);
  c.VL_COFINS = TMoeda::DeDezMilesimos(cofins * 100);
  c.VL_PIS_ST = TMoeda::DeDezMilesimos(pisSt * 100);
  c.VL_COFINS_ST = TMoeda::DeDezMilesimos(cofinsSt * 100);

  const TotaisIcms impostos = impostosDoDocumento(d, linhas);
  c.VL_BC_ICMS = ValorSped(impostos.BaseIcms);
  c.VL_ICMS = ValorSped(impostos.ValorIcms);
  c.VL_IPI = ValorSped(impostos.ValorIpi);
  // Without ST to charge, its base is left out too, and the state gets no entry in the table
  // written at the end.
  if (impostos.ValorIcmsSt > 0) {
    c.VL_ICMS_ST = ValorSped(impostos.ValorIcmsSt);
    c.VL_BC_ICMS_ST = ValorSped(impostos.BaseIcmsSt);
    // The ST of the party's state, incoming or outgoing.
    const Parte* p = parte(d.Cliente, true);
    // Customers are tried first and suppliers second; a party found in neither puts the amount
    // under a blank state.
    if (!p) p = parte(d.Cliente, false);
    const QString uf = p ? p->Uf : QString();
    auto& estado = execucao_.IcmsStPorEstado[uf];
    (operacao == QLatin1Char('5') || operacao == QLatin1Char('6') ? estado.second : estado.first) +=
        centavosSped(c.VL_ICMS_ST);
  }

  // The items.
  const bool terceiroComChave = c.IND_EMIT == 1 && c.COD_MOD == QLatin1String("55");
  // Starts from the kinds that carry items plus third parties' electronic notes. The two tests
  // after it can only withdraw items: an electronic note of kind 5 never has them, nor does an
  // outgoing one of kind 1 or 8.
  bool comItens = terceiroComChave || tipoComItensSped(d.Tipo);
  if (c.COD_MOD == QLatin1String("55") && d.Tipo == QLatin1String("5")) comItens = false;
  if (c.IND_OPER == 1 && (d.Tipo == QLatin1String("1") || d.Tipo == QLatin1String("8")) &&
      c.COD_MOD == QLatin1String("55"))
    comItens = false;
  // PIS and COFINS are stored on sale lines only. The first sale line of a product supplies them
  // to all items with that code, and an item without a sale line keeps those fields unset.
  QHash<QString, const Linha*> pisDoItem;
  for (const Linha* l : linhas)
    if (l->Origem == QLatin1Char('V') && !pisDoItem.contains(l->Codigo)) pisDoItem.insert(l->Codigo, l);
  int numero = 0;
  // Every item's description begins with the document's number.
  const QString descricao = comItens ? DescricaoItemSped(d.Nf, d.Cupom, QString()) : QString();
  for (const Linha* l : linhas) {
    if (!comItens) break;
    if (l->Tipo == QLatin1String("R")) continue;
    TRegistroC170& i = c.RegistroC170.Novo();
    // Skipped lines do not use up a number, because the counter moves only for a line that is
    // written.
    i.NUM_ITEM = QString::number(++numero).rightJustified(3, QLatin1Char('0'));
    i.COD_ITEM = l->Codigo;
    i.DESCR_COMPL = descricao + l->Codigo;
    i.QTD = l->Qtde;
    i.UNID = codigoUnidade(l->Unidade);
    i.VL_ITEM = ValorSped(l->Total);
    i.VL_DESC = ValorSped(l->Qtde * l->VlDesconto);
    i.IND_MOV = 1;
    i.CST_ICMS = l->SitTrib;
    i.CFOP = CfopSped(l->Natureza, d.Natureza);
    i.COD_NAT = i.CFOP;
    // Items point to an operation and a product in block 0, so both are registered as they are
    // used. A line without its own operation takes the document's, both here and for the account
    // below.
    AdicionarNatureza(l->Natureza.trimmed().isEmpty() ? d.Natureza : l->Natureza);
    AdicionarProduto(l->Codigo);
    LinhaImpostoSped v;
    v.Total = l->Total;
    v.Ipi = l->VlIpi;
    v.Icms = l->Icms;
    v.ReducaoBase = l->ReducaoBase;
    v.IcmsSt = l->IcmsSt;
    v.Mva = l->Mva;
    v.ReducaoSt = l->ReducaoSt;
    const ImpostosSped t = ImpostosItemSped(v, d.Importacao, d.Total, execucao_.IcmsRetido);
    i.VL_BC_ICMS = t.VL_BC_ICMS;
    i.ALIQ_ICMS = t.ALIQ_ICMS;
    i.VL_ICMS = t.VL_ICMS;
    i.VL_BC_ICMS_ST = t.VL_BC_ICMS_ST;
    i.ALIQ_ST = t.ALIQ_ST;
    i.VL_ICMS_ST = t.VL_ICMS_ST;
    i.IND_APUR = 1;
    // Without IPI on the line, its situation, base and rate are left unset instead of zero. The
    // base is the whole line total.
    if (l->VlIpi > 0) {
      i.CST_IPI = QStringLiteral("02");
      i.VL_BC_IPI = ValorSped(l->Total);
      i.ALIQ_IPI = ValorSped(l->Ipi);
      i.VL_IPI = ValorSped(l->VlIpi);
    }
    if (const Linha* p = pisDoItem.value(l->Codigo)) {
      i.CST_PIS = p->PisCst;
      i.VL_BC_PIS = ValorSped(p->PisBase);
      i.ALIQ_PIS_PERC = ValorSped(p->PisAliquota);
      i.QUANT_BC_PIS = p->Qtde;
      i.ALIQ_PIS_R = p->PisAliquotaValor;
      i.VL_PIS = ValorSped(p->Pis);
      i.CST_COFINS = p->CofCst;
      i.VL_BC_COFINS = ValorSped(p->CofBase);
      i.ALIQ_COFINS_PERC = ValorSped(p->CofAliquota);
      i.QUANT_BC_COFINS = p->Qtde;
      i.ALIQ_COFINS_R = p->CofAliquotaValor;
      i.VL_COFINS = ValorSped(p->Cofins);
    }
    i.COD_CTA = naturezas_.value(l->Natureza.trimmed().isEmpty() ? d.Natureza : l->Natureza).second;
    // A fuel item also says which tank received it and how much.
    if (l->Combustivel) {
      TRegistroC171& t171 = i.RegistroC171.Novo();
      t171.NUM_TANQUE = l->Tanque;
      t171.QTDE = l->Qtde;
    }
  }

  // The analytic lines: one per situation of each line table, over the
  // lines that carry ICMS or ST or an exempt, deferred or ST situation.
  struct Grupo {
    // The first line supplies the group's rates, operation and situation; only the amounts are
    // summed.
    const Linha* Primeira = nullptr;
    double Total = 0, Ipi = 0, Frete = 0;
  };
  // A vector of pairs keeps the groups in the order their first lines appear, which is the order
  // C190 is written in.
  std::vector<std::pair<QString, Grupo>> grupos;
  static const QStringList kSituacoes = {"040", "041", "090", "060"};
  for (const Linha* l : linhas) {
    if (l->Tipo == QLatin1String("R")) continue;
    // A taxed line of situation 000 with neither ICMS nor ST gets no group, while one of situation
    // 060 does even at rate zero.
    if (!(l->Icms > 0 || l->IcmsSt > 0 || kSituacoes.contains(l->SitTrib))) continue;
    const QString chave = QString(l->Origem) + l->SitTrib;
    auto g = std::find_if(grupos.begin(), grupos.end(), [&chave](const auto& x) { return x.first == chave; });
    if (g == grupos.end()) {
      grupos.push_back({chave, Grupo{l, 0, 0, 0}});
      // Taken again because push_back may move the vector's contents and leave the old iterator
      // invalid.
      g = grupos.end() - 1;
    }
    g->second.Total += l->Total;
    g->second.Ipi += l->VlIpi;
    g->second.Frete += l->Frete;
  }
  // These two lists run parallel to `grupos`: index k means the same group in all three.
  std::vector<GrupoOperacaoSped> operacoes;
  std::vector<ImpostosSped> impostosGrupos;
  for (const auto& [chave, g] : grupos) {
    LinhaImpostoSped v;
    // The tax is computed once on the group's sum, not line by line: lines of 40.00 and 60.00 are
    // taxed as 100.00 at the first line's rates.
    v.Total = g.Total;
    v.Ipi = g.Ipi;
    v.Icms = g.Primeira->Icms;
    v.ReducaoBase = g.Primeira->ReducaoBase;
    v.IcmsSt = g.Primeira->IcmsSt;
    v.Mva = g.Primeira->Mva;
    v.ReducaoSt = g.Primeira->ReducaoSt;
    const ImpostosSped t = ImpostosItemSped(v, d.Importacao, d.Total, execucao_.IcmsRetido);
    impostosGrupos.push_back(t);
    operacoes.push_back({g.Total, g.Ipi, g.Frete, t.VL_ICMS_ST.Real()});
  }
  // Needs all the groups at once, together with the document's value and surcharge, so it cannot
  // move into the loop above. Its result is read by group index.
  const std::vector<TMoeda> valoresOperacao = ValoresOperacaoSped(c.VL_DOC, d.Acrescimo, operacoes);
  for (std::size_t k = 0; k < grupos.size(); ++k) {
    const Grupo& g = grupos[k].second;
    const ImpostosSped& t = impostosGrupos[k];
    TRegistroC190& a = c.RegistroC190.Novo();
    // Brought to three digits: "60" becomes "060", and a blank or non-numeric situation becomes
    // "000".
    a.CST_ICMS = QStringLiteral("%1").arg(g.Primeira->SitTrib.trimmed().toInt(), 3, 10, QLatin1Char('0'));
    a.CFOP = CfopSped(g.Primeira->Natureza, d.Natureza);
    a.ALIQ_ICMS = t.ALIQ_ICMS;
    a.VL_BC_ICMS = t.VL_BC_ICMS;
    a.VL_ICMS = t.VL_ICMS;
    a.VL_BC_ICMS_ST = t.VL_BC_ICMS_ST;
    a.VL_ICMS_ST = t.VL_ICMS_ST;
    a.VL_OPR = valoresOperacao[k];
    // The amount the base was reduced by (the stored rate is a percentage).
    a.VL_RED_BC = t.ALIQ_ICMS.Zero() ? TMoeda() : ValorSped(g.Total * g.Primeira->ReducaoBase / 100.0);
    a.VL_IPI = ValorSped(g.Ipi);
    // The period's ICMS and ST are gathered from the very amounts written in C190, so the two
    // agree.
    execucao_.Acumuladores.SomarAnalitico(a.CFOP, d.Natureza, a.VL_ICMS, a.VL_ICMS_ST);
  }
}

// Writes the ST collected by state to a table of the local database. All rows go in one
// transaction: if an insert throws, Confirmar is not reached.
void TPreenchimentoSpedDados::gravarIcmsStPorEstado() {
  if (execucao_.IcmsStPorEstado.empty()) return;
  TTransacao t(local_);
  for (const auto& [uf, valores] : execucao_.IcmsStPorEstado) {
    TConsulta q(&local_);
    q.SetSQL(QStringLiteral("insert into icmssttemp (uf,vlentrada,vlsaida) values (:u,:e,:s)"));
    q.ParamByName(QStringLiteral("u")) = uf;
    // The totals are held in cents, so 12345 is stored as 123.45.
    q.ParamByName(QStringLiteral("e")) = double(valores.first) / 100.0;
    q.ParamByName(QStringLiteral("s")) = double(valores.second) / 100.0;
    q.ExecSQL();
  }
  t.Confirmar();
}

void TPreenchimentoSpedDados::PreencherBlocoC(const std::function<void(int, int)>& progresso) {
  // Units and tanks come first, because the lines read below are completed from the tanks and the
  // items from the units.
  lerUnidadesENaturezas();
  lerTanques();
  TBloco_C& bc = sped_.Bloco_C();

  // The documents of the period: invoiced sales and service orders of the
  // ticked kinds, and fuel purchases.
  QList<Documento> documentos;
  // Reads one header table into `documentos`. Fuel purchases have other columns, so their import
  // and freight values are set to 0 rather than looked up.
  const auto lerDocumentos = [&](const QString& tabela, QChar origem) {
    const bool combustivel = origem == QLatin1Char('M');
    TConsulta q(&rede_);
    // The columns the records take (the fuel purchases carry their coupon
    // as "cupom" and no import or freight values).
    q.SetSQL(QStringLiteral("select numero,cliente,empresa,tipo,nf,serie,natureza,data,total,acrescimototal,") +
             (combustivel ? QStringLiteral("cupom") : QStringLiteral("cupomfiscal,importacao,frete")) +
             QStringLiteral(" from ") + tabela + condicaoDocumentosCSped(tabela, execucao_) +
             QStringLiteral(" order by data,recno"));
    q.Open();
    for (; !q.Eof(); q.Next()) {
      Documento d;
      d.Origem = origem;
      d.Numero = textoCampoSped(q, "numero");
      d.Cliente = textoCampoSped(q, "cliente");
      d.Empresa = textoCampoSped(q, "empresa");
      d.Tipo = textoCampoSped(q, "tipo");
      d.Nf = textoCampoSped(q, "nf");
      d.Cupom = textoCampoSped(q, combustivel ? "cupom" : "cupomfiscal");
      d.Serie = textoCampoSped(q, "serie");
      d.Natureza = textoCampoSped(q, "natureza");
      d.Data = q.FieldByName(QStringLiteral("data")).AsDate();
      d.Total = numeroCampoSped(q, "total");
      d.Acrescimo = numeroCampoSped(q, "acrescimototal");
      d.Importacao = combustivel ? 0 : numeroCampoSped(q, "importacao");
      d.Frete = combustivel ? 0 : numeroCampoSped(q, "frete");
      documentos << d;
    }
  };
  // The file follows this order: sales, service orders, then fuel purchases, each by date and
  // recno.
  lerDocumentos(QStringLiteral("venda"), QLatin1Char('V'));
  lerDocumentos(QStringLiteral("os"), QLatin1Char('O'));
  lerDocumentos(QStringLiteral("moviment"), QLatin1Char('M'));
  // Nothing to report: the block is marked as having no data and neither lines nor titles are
  // read.
  if (documentos.isEmpty() || documentos.first().Numero.isEmpty()) {
    bc.RegistroC001().IND_MOV = 1;
    return;
  }
  bc.RegistroC001().IND_MOV = 0;

  QStringList numeros;
  for (const Documento& d : documentos) numeros << d.Numero;
  // A number can occur in more than one of the tables; the titles query needs it once.
  numeros.removeDuplicates();
  // The same documents' numbers as a derived table `h` a statement joins,
  // so each table of their rows is read by one statement whatever the
  // period's size.
  QStringList selecoesNumeros;
  for (const char* t : {"venda", "os", "moviment"})
    selecoesNumeros << QStringLiteral("select numero from ") + QLatin1String(t) +
                           condicaoDocumentosCSped(QLatin1String(t), execucao_);
  // The plain union removes repeated numbers. With "union all" a number present in two tables
  // would join each of its rows twice and double the amounts.
  const QString numerosDoPeriodo =
      QStringLiteral(" inner join (") + selecoesNumeros.join(QStringLiteral(" union ")) +
      QStringLiteral(") h on h.numero=x.numero where x.empresa=") + TextoSql(execucao_.EmpresaCaixa);

  // Their lines (all three tables, as one document's union), titles and keys.
  std::list<Linha> todas;
  // Points into `todas`, a list, whose elements stay in place as more are added; in a vector these
  // pointers would break when it grew.
  QHash<QString, QList<const Linha*>> linhasDo;
  QStringList codigos;
  // Lines are gathered by number from all three tables, so a document's list can mix origins; the
  // code that sums them filters by Origem where that matters.
  for (const QChar origem : {QLatin1Char('V'), QLatin1Char('O'), QLatin1Char('M')}) {
    const QString tabela = origem == QLatin1Char('V')   ? QStringLiteral("vendadet")
                           : origem == QLatin1Char('O') ? QStringLiteral("osdet")
                                                        : QStringLiteral("movdet");
    // The columns the records take: the PIS and COFINS of the sales'
    // lines, the tank of the fuel lines (which carry no unit).
    QString colunas = QStringLiteral(
        "recno,numero,codigo,empresa,tipo,natureza,sittrib,qtde,total,valorfrete,icms,ipi,vldesconto,reducaobase,"
        "icmssubstituicao,reducaoicmssubstituicao,mva,vlipi");
    if (origem == QLatin1Char('M'))
      colunas += QStringLiteral(",tanque");
    else
      colunas += QStringLiteral(",unidade,despesaaduaneira");
    if (origem == QLatin1Char('V'))
      colunas += QStringLiteral(",pisvpis,cofvcofins,pisstvpis,cofstvcofins,piscst,pisvbc,pisppis,pisvaliqprod,cofcst,"
                                "cofvbc,cofpcofins,cofvaliqprod");
    // Read without copying the rows (the month's lines are thousands).
    QStringList colunasX;
    // The joined numbers table also has a column numero, so unprefixed names would be ambiguous.
    for (const QString& c : colunas.split(QLatin1Char(','))) colunasX << QStringLiteral("x.") + c;
    TLeituraLinhas q(rede_, QStringLiteral("select ") + colunasX.join(QLatin1Char(',')) + QStringLiteral(" from ") +
                                tabela + QStringLiteral(" x") + numerosDoPeriodo + QStringLiteral(" order by x.recno"));
    for (; !q.Eof(); q.Next()) {
      Linha l;
      l.Origem = origem;
      l.Recno = q.Inteiro("recno");
      l.Numero = q.Texto("numero");
      l.Codigo = q.Texto("codigo");
      l.Empresa = q.Texto("empresa");
      l.Tipo = q.Texto("tipo");
      l.Unidade = q.Texto("unidade");
      l.Natureza = q.Texto("natureza");
      l.SitTrib = q.Texto("sittrib");
      l.Qtde = q.Numero("qtde");
      l.Total = q.Numero("total");
      l.Frete = q.Numero("valorfrete");
      l.Icms = q.Numero("icms");
      l.Ipi = q.Numero("ipi");
      l.VlDesconto = q.Numero("vldesconto");
      l.ReducaoBase = q.Numero("reducaobase");
      l.IcmsSt = q.Numero("icmssubstituicao");
      l.ReducaoSt = q.Numero("reducaoicmssubstituicao");
      l.Mva = q.Numero("mva");
      l.VlIpi = q.Numero("vlipi");
      l.DespesaAduaneira = q.Numero("despesaaduaneira");
      if (origem == QLatin1Char('V')) {
        l.Pis = q.Numero("pisvpis");
        l.Cofins = q.Numero("cofvcofins");
        l.PisSt = q.Numero("pisstvpis");
        l.CofinsSt = q.Numero("cofstvcofins");
        l.PisCst = q.Texto("piscst");
        l.PisBase = q.Numero("pisvbc");
        l.PisAliquota = q.Numero("pisppis");
        l.PisAliquotaValor = q.Numero("pisvaliqprod");
        l.CofCst = q.Texto("cofcst");
        l.CofBase = q.Numero("cofvbc");
        l.CofAliquota = q.Numero("cofpcofins");
        l.CofAliquotaValor = q.Numero("cofvaliqprod");
      }
      if (origem == QLatin1Char('M')) {
        // A fuel line names its tank; the tank's product is the item.
        const auto tanque =
            tanquesPorNome_.value(chaveSped(l.Empresa.toUpper(), q.Texto("tanque").toUpper()));
        // Replaces the code read from the line, so products, items and the tank look-up below all
        // use the tank's product. An unknown tank leaves the code blank.
        l.Codigo = tanque.second;
        l.Combustivel = true;
      }
      // Done after the code is replaced. It gives the first tank of the product by recno, blank
      // when the product has none.
      l.Tanque = tanquePorProduto_.value(chaveSped(l.Empresa.toUpper(), l.Codigo.toUpper()));
      todas.push_back(std::move(l));
      // Taken from the stored element, because l was emptied by the move.
      linhasDo[todas.back().Numero] << &todas.back();
      codigos << todas.back().Codigo;
    }
  }
  codigos.removeDuplicates();
  // Has to wait for all the lines, since fuel codes are known only once their tanks are resolved.
  lerProdutos(codigos);
  // A fuel line takes the unit of its tank's product.
  for (Linha& l : todas)
    if (l.Combustivel)
      if (const Produto* p = produto(l.Codigo, l.Empresa)) l.Unidade = p->Unidade;

  QStringList nomes;
  for (const Documento& d : documentos) nomes << d.Cliente;
  lerPartes(nomes);

  QHash<QString, QString> chaves;            // number -> key
  QHash<QString, QStringList> autorizacoes;  // number -> the authority's answers to its sends
  QHash<QString, QStringList> titulos;       // number -> kinds of its titles
  {
    TConsulta k(&rede_);
    k.SetSQL(QStringLiteral("select x.numero,x.danfe,x.autorizacao from danfe x") + numerosDoPeriodo +
             QStringLiteral(" order by x.recno"));
    k.Open();
    for (; !k.Eof(); k.Next()) {
      // All answers are kept, including those of rows without a key, because the note's situation
      // is judged on the whole set. The key is the first one that is not blank.
      autorizacoes[k.Fields(0).AsString()] << k.Fields(2).AsString();
      if (!chaves.contains(k.Fields(0).AsString()) && !k.Fields(1).AsString().trimmed().isEmpty())
        chaves.insert(k.Fields(0).AsString(), k.Fields(1).AsString().trimmed());
    }
  }
  {
    TConsulta t(&rede_);
    QStringList condicoes;
    // Escaped so that a percent sign or underscore inside a number matches only itself. There is
    // at least one document at this point, so the brackets are never empty.
    for (const QString& n : numeros) condicoes << QStringLiteral("documento like ") + TextoSql(EscaparLike(n) + QLatin1Char('%'));
    t.SetSQL(QStringLiteral("select documento,tipo from recpag where empresa=:empresa and (") +
             condicoes.join(QStringLiteral(" or ")) + QStringLiteral(") order by recno"));
    t.ParamByName(QStringLiteral("empresa")) = execucao_.EmpresaCaixa;
    t.Open();
    // A title belongs to every document whose number begins its own.
    const QSet<QString> conjunto(numeros.begin(), numeros.end());
    for (; !t.Eof(); t.Next()) {
      const QString documento = t.Fields(0).AsString();
      // Tries each prefix, from the blank one to the whole text: a title "1234/1" goes to document
      // 1234 and also to 123 if both are in the period.
      for (qsizetype tamanho = 0; tamanho <= documento.size(); ++tamanho)
        if (const QString n = documento.left(tamanho); conjunto.contains(n)) titulos[n] << t.Fields(1).AsString();
    }
  }

  int feitos = 0, noLote = 0;
  for (Documento& d : documentos) {
    if (progresso) progresso(++feitos, int(documentos.size()));
    const QList<const Linha*> linhas = linhasDo.value(d.Numero);
    bool servico = false;
    for (const Linha* l : linhas) {
      // The service test concerns sale and order lines; fuel lines are passed over.
      if (l->Origem == QLatin1Char('M')) continue;
      // With no company configured, the product is taken from its first company, whatever the line
      // says.
      const Produto* p = produto(l->Codigo, execucao_.EmpresaCaixa.isEmpty() ? QString() : l->Empresa);
      if (p && p->TipoProduto == QStringLiteral("Serviço")) {
        servico = true;
        break;
      }
    }
    if (servico) {
      // One service line puts the whole document out of the file; the message tells the user
      // which, and nothing of it reaches the accumulators.
      execucao_.Criticas << QStringLiteral(" numero=\"") + d.Numero +
                                QStringLiteral(" existe serviço incluído nesse movimento (não pode)");
      execucao_.MostrarObs = true;
      continue;
    }
    // An electronic note the authority never authorised is no fiscal
    // document; one it cancelled goes as cancelled.
    const SituacaoNotaArquivo situacao = SituacaoNotaNosArquivos(autorizacoes.value(d.Numero));
    if (situacao == SituacaoNotaArquivo::Fora) {
      execucao_.Criticas << QStringLiteral(" numero=\"") + d.Numero +
                                QStringLiteral(" nota fiscal eletrônica não autorizada pela SEFAZ: fora do arquivo");
      execucao_.MostrarObs = true;
      continue;
    }
    // escreverDocumento recognises a cancelled note by this kind alone, so it must be set before
    // the call.
    if (situacao == SituacaoNotaArquivo::Cancelada) d.Tipo = QStringLiteral("C");
    d.Chave = chaves.value(d.Numero);
    const QStringList tiposTitulos = titulos.value(d.Numero);
    d.Titulos = int(tiposTitulos.size());
    // Blank when the document has no titles; together with the count it decides the payment
    // indicator.
    d.TipoPrimeiroTitulo = tiposTitulos.value(0);
    escreverDocumento(d, linhas);
    // Hands over the block in batches so a long period does not pile up in memory. Only written
    // documents count, and a last incomplete batch stays in the block when this method ends.
    if (++noLote >= LoteC100) {
      sped_.GerarBloco_C(false);
      noLote = 0;
    }
  }
  // Runs after the loop because any document may still add to a state's total.
  gravarIcmsStPorEstado();
}
