#include "stock/dados/ajuste_dados.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <QSet>
#include <QRegularExpression>
#include <utility>

#include "shared/dados/nucleo.h"
#include "shared/escrita_rede.h"
#include "shared/integridade_fiscal.h"
#include "shared/regras/lotes_sql.h"
#include "stock/dados/consulta_dados.h"
#include "stock/dados/grade_dados.h"
#include "stock/dados/rotinas_movimento.h"

namespace {

using ValoresAjuste = QMap<QString, QVariant>;

TConsulta abrirAjuste(TConexao& conexao, const QString& sql, const ValoresAjuste& valores = {}) {
  return AbrirConsulta(conexao, sql, valores);
}

quint64 executarAjuste(TConexao& conexao, const QString& sql, const ValoresAjuste& valores = {}) {
  TConsulta q(&conexao);
  q.SetSQL(sql);
  for (auto it = valores.cbegin(); it != valores.cend(); ++it) q.ParamByName(it.key()) = it.value();
  return q.ExecSQL();
}

QString textoAjuste(const TConsulta& q, const char* nome) {
  const std::optional<TCampo> c = q.FindField(QString::fromLatin1(nome));
  return c && !q.Eof() ? c->AsString() : QString();
}
double numeroAjuste(const TConsulta& q, const char* nome) {
  const std::optional<TCampo> c = q.FindField(QString::fromLatin1(nome));
  return c && !q.Eof() ? c->AsFloat() : 0.0;
}

TLinhaAjuste linhaDaConsulta(const TConsulta& q) {
  TLinhaAjuste l;
  l.Recno = q.FieldByName(QStringLiteral("recno")).AsInteger();
  l.Empresa = textoAjuste(q, "empresa");
  l.Codigo = textoAjuste(q, "codigo");
  l.Descricao = textoAjuste(q, "descricao");
  l.CodigoFornecedor = textoAjuste(q, "codigofornecedor");
  l.Unidade = textoAjuste(q, "unidade");
  l.SaldoDesejado = numeroAjuste(q, "saldodesejado");
  l.SaldoAtual = numeroAjuste(q, "saldoatual");
  l.SaldoDiferenca = numeroAjuste(q, "saldodiferenca");
  l.Valor = numeroAjuste(q, "valor");
  return l;
}

// A row of a product at a desired balance.
TLinhaAjuste linhaDoProduto(const TProdutoAjuste& p, const QString& empresa, double desejado) {
  TLinhaAjuste l;
  l.Empresa = empresa;
  l.Codigo = p.Codigo;
  l.Descricao = p.Descricao;
  l.CodigoFornecedor = p.CodigoFornecedor;
  l.Unidade = p.Unidade;
  l.SaldoAtual = p.Saldo;
  l.SaldoDesejado = desejado;
  const TDiferencaAjuste d = DiferencaAjuste(desejado, p.Saldo, p.PrecoVenda);
  l.SaldoDiferenca = d.Diferenca;
  l.Valor = d.Valor;
  return l;
}

const QString kClienteAjuste = QStringLiteral("AJUSTE DE ESTOQUE");
const QString kVendedorAjuste = QStringLiteral("VARNEL");

}  // namespace

QString TFiltroCapturaAjuste::Texto() const {
  QStringList partes;
  if (!Fornecedor.isEmpty()) partes << QStringLiteral(" fornecedor='") + Fornecedor + QLatin1Char('\'');
  if (!Grupo.isEmpty()) partes << QStringLiteral(" grupo='") + Grupo + QLatin1Char('\'');
  if (!SubGrupo.isEmpty()) partes << QStringLiteral(" subgrupo='") + SubGrupo + QLatin1Char('\'');
  if (!Descricao.isEmpty()) partes << QStringLiteral(" descricao like '") + Descricao + QStringLiteral("%'");
  return partes.join(QStringLiteral(" and "));
}

// --- products ---------------------------------------------------------------

std::optional<TProdutoAjuste> TAjusteDados::Produto(const QString& empresa, const QString& coluna,
                                                    const QString& valor) {
  const QString c = coluna == QLatin1String("codigofornecedor") ? coluna : QStringLiteral("codigo");
  TConsulta q = abrirAjuste(m_rede,
                            QStringLiteral("select recno,codigo,codigofornecedor,descricao,unidade,ativo,saldo,"
                                           "precovenda from estoque where ") +
                                c + QStringLiteral("=:v and empresa=:e limit 0,1"),
                            {{QStringLiteral("v"), valor}, {QStringLiteral("e"), empresa}});
  if (q.IsEmpty()) return std::nullopt;
  TProdutoAjuste p;
  p.Recno = q.FieldByName(QStringLiteral("recno")).AsInteger();
  p.Codigo = textoAjuste(q, "codigo");
  p.CodigoFornecedor = textoAjuste(q, "codigofornecedor");
  p.Descricao = textoAjuste(q, "descricao");
  p.Unidade = textoAjuste(q, "unidade");
  p.Ativo = textoAjuste(q, "ativo");
  p.Saldo = numeroAjuste(q, "saldo");
  p.PrecoVenda = numeroAjuste(q, "precovenda");
  return p;
}

bool TAjusteDados::TemGrade(qint64 recnoProduto) {
  return !abrirAjuste(m_rede, QStringLiteral("select recno from grade where id_estoque=:r limit 0,1"),
                      {{QStringLiteral("r"), recnoProduto}})
              .IsEmpty();
}

// --- the worksheet ---------------------------------------------------------------

std::vector<TLinhaAjuste> TAjusteDados::Linhas(const QString& condicao) {
  TConsulta q = abrirAjuste(m_local, QStringLiteral("select * from ajuste") +
                                         (condicao.isEmpty() ? QString() : QStringLiteral(" where ") + condicao) +
                                         QStringLiteral(" order by codigo,recno"));
  std::vector<TLinhaAjuste> linhas;
  for (q.First(); !q.Eof(); q.Next()) linhas.push_back(linhaDaConsulta(q));
  return linhas;
}

void TAjusteDados::Inserir(const TLinhaAjuste& l) {
  executarAjuste(m_local,
                 QStringLiteral("insert into ajuste (empresa,codigo,descricao,codigofornecedor,saldoatual,saldodesejado,"
                                "saldodiferenca,unidade,valor) values (:e,:c,:d,:f,:a,:s,:dif,:u,:v)"),
                 {{QStringLiteral("e"), l.Empresa},
                  {QStringLiteral("c"), l.Codigo},
                  {QStringLiteral("d"), l.Descricao},
                  {QStringLiteral("f"), l.CodigoFornecedor},
                  {QStringLiteral("a"), l.SaldoAtual},
                  {QStringLiteral("s"), l.SaldoDesejado},
                  {QStringLiteral("dif"), l.SaldoDiferenca},
                  {QStringLiteral("u"), l.Unidade},
                  {QStringLiteral("v"), l.Valor}});
}

qint64 TAjusteDados::UltimoItem() {
  TConsulta q = abrirAjuste(m_local, QStringLiteral("select coalesce(max(recno),0) from ajuste"));
  return q.Fields(0).AsInteger();
}

qint64 TAjusteDados::PrimeiraLinha(const QString& empresa, const QString& codigo) {
  TConsulta q = abrirAjuste(m_local,
                            QStringLiteral("select recno from ajuste where coalesce(empresa,'')=:e and codigo=:c "
                                           "order by codigo,recno limit 0,1"),
                            {{QStringLiteral("e"), empresa}, {QStringLiteral("c"), codigo}});
  return q.IsEmpty() ? 0 : q.Fields(0).AsInteger();
}

bool TAjusteDados::Escanear(const QString& empresa, const QString& texto) {
  for (const char* coluna : {"codigo", "codigofornecedor"}) {
    TConsulta q = abrirAjuste(m_local,
                              QStringLiteral("select codigo from ajuste where ") + QLatin1String(coluna) +
                                  QStringLiteral("=:t order by recno limit 0,1"),
                              {{QStringLiteral("t"), texto}});
    if (q.IsEmpty()) continue;
    // The value follows the new difference at the product's sale price.
    const QString codigo = q.Fields(0).AsString();
    const std::optional<TProdutoAjuste> p = Produto(empresa, QStringLiteral("codigo"), codigo);
    executarAjuste(m_local,
                   QStringLiteral("update ajuste set saldodesejado=saldodesejado+1,saldodiferenca=saldodiferenca+1,"
                                  "valor=:p*saldodiferenca where codigo=:c"),
                   {{QStringLiteral("c"), codigo}, {QStringLiteral("p"), p ? p->PrecoVenda : 0.0}});
    return true;
  }
  std::optional<TProdutoAjuste> p = Produto(empresa, QStringLiteral("codigo"), texto);
  if (!p) p = Produto(empresa, QStringLiteral("codigofornecedor"), texto);
  if (!p) return false;
  Inserir(linhaDoProduto(*p, empresa, p->Saldo + 1));
  return true;
}

int TAjusteDados::Capturar(const TFiltroCapturaAjuste& f, const QString& empresa, bool multiEmpresa) {
  QString sql = QStringLiteral("select codigo,codigofornecedor,descricao,saldo,unidade,ativo from estoque where "
                               "TipoProduto='Produto' and (ativo<>'N' or ativo is null)");
  ValoresAjuste valores;
  const struct {
    const QString* Valor;
    const char *Condicao, *Marca;
  } filtros[] = {{&f.Fornecedor, " and fornecedor=:f", "f"},
                 {&f.Grupo, " and grupo=:g", "g"},
                 {&f.SubGrupo, " and subgrupo=:s", "s"},
                 {&f.Descricao, " and descricao like :d", "d"}};
  for (const auto& filtro : filtros) {
    if (filtro.Valor->isEmpty()) continue;
    sql += QLatin1String(filtro.Condicao);
    const bool prefixo = filtro.Valor == &f.Descricao;
    valores.insert(QLatin1String(filtro.Marca), prefixo ? *filtro.Valor + QLatin1Char('%') : *filtro.Valor);
  }
  if (!f.Vazio() || multiEmpresa) {
    sql += QStringLiteral(" and empresa=:e");
    valores.insert(QStringLiteral("e"), empresa);
  }
  TConsulta produtos = abrirAjuste(m_rede, sql + QStringLiteral(" order by codigo"), valores);
  if (f.Vazio()) Limpar();
  int escritas = 0;
  for (produtos.First(); !produtos.Eof(); produtos.Next()) {
    TLinhaAjuste l;
    l.Empresa = empresa;
    l.Codigo = textoAjuste(produtos, "codigo");
    l.CodigoFornecedor = textoAjuste(produtos, "codigofornecedor");
    l.Descricao = textoAjuste(produtos, "descricao");
    l.Unidade = textoAjuste(produtos, "unidade");
    l.SaldoAtual = numeroAjuste(produtos, "saldo");
    Inserir(l);
    ++escritas;
  }
  return escritas;
}

void TAjusteDados::Limpar() { executarAjuste(m_local, QStringLiteral("delete from ajuste")); }

// --- the count file -----------------------------------------------------------------

TPosicoesContagem TAjusteDados::Posicoes() {
  TConsulta q = abrirAjuste(m_rede, QStringLiteral("select ajustecodigoposicao,ajustecodigocomprimento,"
                                                   "ajusteqtdeposicao,ajusteqtdecomprimento from configgeral "
                                                   "limit 0,1"));
  return PosicoesContagem(textoAjuste(q, "ajustecodigoposicao"), textoAjuste(q, "ajustecodigocomprimento"),
                          textoAjuste(q, "ajusteqtdeposicao"), textoAjuste(q, "ajusteqtdecomprimento"));
}

int TAjusteDados::Importar(const QStringList& linhas, const QString& empresa, const TPosicoesContagem& posicoes,
                           const std::function<void(const QString& codigo)>& naoEncontrado) {
  int escritas = 0;
  for (const QString& texto : linhas) {
    const TLinhaContagem lida = LerLinhaContagem(texto, posicoes);
    std::optional<TProdutoAjuste> p = Produto(empresa, QStringLiteral("codigo"), lida.Codigo);
    if (!p) p = Produto(empresa, QStringLiteral("codigofornecedor"), lida.Codigo);
    if (!p) {
      if (naoEncontrado) naoEncontrado(lida.Codigo);
      continue;
    }
    Inserir(linhaDoProduto(*p, empresa, double(lida.Qtde)));
    ++escritas;
  }
  return escritas;
}

// --- listings ---------------------------------------------------------------------------

TConsulta TAjusteDados::Listagem(TListagemAjuste listagem, const QString& inicio, const QString& fim) {
  QStringList condicoes;
  ValoresAjuste valores;
  if (!inicio.trimmed().isEmpty()) {
    condicoes << QStringLiteral("recno>=:i");
    valores.insert(QStringLiteral("i"), inicio.trimmed().toLongLong());
  }
  if (!fim.trimmed().isEmpty()) {
    condicoes << QStringLiteral("recno<=:f");
    valores.insert(QStringLiteral("f"), fim.trimmed().toLongLong());
  }
  const QString diferenca = CondicaoListagemAjuste(listagem);
  if (!diferenca.isEmpty()) condicoes << diferenca;
  return abrirAjuste(m_local,
                     QStringLiteral("select * from ajuste") +
                         (condicoes.isEmpty() ? QString() : QStringLiteral(" where ") + condicoes.join(QStringLiteral(" and "))) +
                         QStringLiteral(" order by Codigo"),
                     valores);
}

// --- the posting -------------------------------------------------------------------------

namespace {

// A statement's literal table of many rows, joined as a derived table: the
// first row names the columns, the others follow as a table value list.
// The rows are given as their literals ("(v1,v2,...)" and the first as its
// values), so that a caller can split them by their length.
QString tabelaLiteral(const QStringList& nomes, const std::vector<QStringList>& linhas, size_t de, size_t ate) {
  QStringList primeira;
  for (qsizetype c = 0; c < nomes.size(); ++c) primeira << linhas[de][c] + QLatin1Char(' ') + nomes[c];
  QString sql = QStringLiteral("(select ") + primeira.join(QLatin1Char(','));
  if (ate > de + 1) {
    QStringList resto;
    for (size_t i = de + 1; i < ate; ++i) resto << QLatin1Char('(') + linhas[i].join(QLatin1Char(',')) + QLatin1Char(')');
    sql += QStringLiteral(" union all values ") + resto.join(QLatin1Char(','));
  }
  return sql + QLatin1Char(')');
}

// A grid cell touched by the adjustment and the quantity typed for it.
struct TCelulaAjuste {
  QString Empresa, Codigo, Celula;
  qint64 Qtde = 0;
};

// A grid row to write under a document line, the line by its place among
// the lines of one insert (`Linha`): empresa, numero, codigo, celula, tipo
// and quantity.
struct TGradeAjuste {
  size_t Linha = 0;
  QString Empresa, Numero, Codigo, Celula, Tipo;
  QVariant Qtde;
};

// The posting in one business write, its statements as few as the rows
// allow: one read of what it needs before writing (the server's packet
// size, the placeholder parties, the terminal's staged grid rows and their
// products' descriptions), the documents' lines in multi-row inserts, every
// balance moved by one relative update joined to the quantities, one read
// of the new lines' record numbers with the touched cells' sums, the cell
// adjustments' lines in one insert and the grid rows of both in another.
class TPostagemAjuste {
public:
  TPostagemAjuste(EscritaRede& escrita, const TParametrosAjuste& p)
      : m_p(p), m_rotinas(escrita, p.Data, p.Terminal, p.Listas) {
    static const QRegularExpression forma(QStringLiteral("^[A-Za-z0-9_]+\\.[A-Za-z0-9_]+$"));
    if (!forma.match(p.TabelaTerminal).hasMatch())
      throw ErroBanco(QStringLiteral("tabela do terminal inválida: ") + p.TabelaTerminal);
  }

  TResultadoAjuste Postar(const std::vector<TLinhaAjuste>& linhas) {
    ler();
    participantes();
    TResultadoAjuste r;
    documentos(linhas, r);
    moverSaldos();
    celulas(r);
    gravarGrade();
    apagarStaging(linhas);
    return r;
  }

private:
  const TParametrosAjuste& m_p;
  TRotinasMovimento m_rotinas;
  // Statements of many rows keep under this size: the server's packet, or
  // what the replication queue keeps whole when it is on.
  qsizetype m_lote = TamanhoLoteSql(0);
  bool m_temCliente = false, m_temFornecedor = false, m_temVendedor = false;
  // The terminal's staged grid rows by the code of the product they count.
  struct TLinhaStaging {
    QString Celula, Tipo, Empresa, Codigo;
    double Qtde = 0;
  };
  QHash<QString, std::vector<TLinhaStaging>> m_staged;
  QSet<QString> m_codigosStaged;
  QHash<QString, std::pair<QString, QString>> m_descricoes;  // "empresa|codigo": description, unit
  // The cells of the staged rows attached, in order, and what those rows
  // add to and take from each cell.
  std::vector<TCelulaAjuste> m_celulas;
  QHash<qint64, std::pair<double, double>> m_somasStaged;
  // The balance the worksheet lines move, summed by product: code and
  // company (as first typed; keyed in lower case, as the server compares
  // them), an empty company: every row of the code.
  std::vector<std::pair<QString, QString>> m_produtos;
  QHash<QString, double> m_saldos;
  // The grid rows under the worksheet lines and under the cell lines.
  std::vector<TGradeAjuste> m_gradeLinhas, m_gradeCelulas;
  QString m_numeroEntrada, m_numeroSaida;
  qint64 m_primeiraLinha = 0, m_primeiraCelula = 0;
  QStringList m_recnosLinhas, m_recnosCelulas;

  TConexao& conexao() { return m_rotinas.Conexao(); }

  // What the posting needs before it writes, in one statement. The staging
  // table is the terminal's own scratch table on the network server: read
  // and emptied inside the write, never replicated.
  void ler() {
    const QString staging = m_p.TabelaTerminal;
    TConsulta q = abrirAjuste(
        conexao(),
        QStringLiteral("select 0 k,@@max_allowed_packet a,exists(select 1 from cliente where fantasia=:c) b,"
                       "exists(select 1 from fornec where fantasia=:c) c,exists(select 1 from vendedor where "
                       "apelido=:v) d,null e,null f,0 o union all select 1,id_vendadet,id_grade,tipo,qtde,empresa,"
                       "codigo,recno from ") +
            staging +
            QStringLiteral(" union all select 2,empresa,codigo,descricao,unidade,null,null,recno from estoque where "
                           "codigo in (select codigo from ") +
            staging + QStringLiteral(") order by k,o"),
        {{QStringLiteral("c"), kClienteAjuste}, {QStringLiteral("v"), kVendedorAjuste.toLower()}});
    for (q.First(); !q.Eof(); q.Next()) {
      switch (q.Fields(0).AsInteger()) {
        case 0: {
          const bool replicada = NucleoDados && NucleoDados->ReplicacaoLigada;
          m_lote = replicada ? kTamanhoLoteReplicado : TamanhoLoteSql(q.Fields(1).AsInteger());
          m_temCliente = q.Fields(2).AsInteger() != 0;
          m_temFornecedor = q.Fields(3).AsInteger() != 0;
          m_temVendedor = q.Fields(4).AsInteger() != 0;
          break;
        }
        case 1:
          m_staged[q.Fields(1).AsString()].push_back(
              {q.Fields(2).AsString(), q.Fields(3).AsString(), q.Fields(5).AsString(), q.Fields(6).AsString(),
               q.Fields(4).AsFloat()});
          m_codigosStaged.insert(q.Fields(1).AsString());
          break;
        default:
          m_descricoes.insert(q.Fields(1).AsString() + QLatin1Char('|') + q.Fields(2).AsString(),
                              {q.Fields(3).AsString(), q.Fields(4).AsString()});
      }
    }
  }

  void participantes() {
    using Campos = std::vector<std::pair<QString, QVariant>>;
    const Campos nome{{QStringLiteral("Fantasia"), kClienteAjuste},
                      {QStringLiteral("Nome"), kClienteAjuste},
                      {QStringLiteral("TipoCli"), QStringLiteral("BOM")}};
    const Campos local{{QStringLiteral("Cidade"), QStringLiteral("INTERNA")},
                       {QStringLiteral("UF"), QStringLiteral("--")},
                       {QStringLiteral("Estado"), QStringLiteral("INTERNO")}};
    if (!m_temCliente) {
      Campos c = nome;
      c.insert(c.end(), local.begin(), local.end());
      m_rotinas.Inserir(QStringLiteral("cliente"), c);
    }
    if (!m_temFornecedor) {
      Campos f = nome;
      f.emplace_back(QStringLiteral("Contato"), QStringLiteral("AJUSTE"));
      f.insert(f.end(), local.begin(), local.end());
      m_rotinas.Inserir(QStringLiteral("fornec"), f);
    }
    if (!m_temVendedor)
      m_rotinas.Inserir(QStringLiteral("vendedor"),
                        {{QStringLiteral("nome"), kVendedorAjuste}, {QStringLiteral("apelido"), kVendedorAjuste.toLower()}});
  }

  TLinhaGravada cabecalho(const QString& empresa, const QString& especie, const QString& tipo) {
    TCabecalhoGravacao c;
    c.Empresa = empresa;
    c.Especie = especie;
    c.Tipo = tipo;
    c.Maquina = m_p.Terminal;
    c.Operador = m_p.Operador;
    c.Cliente = kClienteAjuste;
    c.Vendedor = kVendedorAjuste;
    return m_rotinas.GravaCabecalho(c);
  }

  // A document line: prices, costs and taxes stay empty.
  std::vector<std::pair<QString, QVariant>> linha(const QString& empresa, const QString& numero, const QString& tipo,
                                                  const QString& codigo, const QString& descricao,
                                                  const QString& unidade, const std::optional<QString>& fabrica,
                                                  double qtde) const {
    std::vector<std::pair<QString, QVariant>> campos{{QStringLiteral("TIPO"), tipo},
                                                     {QStringLiteral("EMPRESA"), empresa},
                                                     {QStringLiteral("NUMERO"), numero},
                                                     {QStringLiteral("MAQUINA"), m_p.Terminal},
                                                     {QStringLiteral("CODIGO"), codigo},
                                                     {QStringLiteral("DESCRICAO"), descricao},
                                                     {QStringLiteral("UNIDADE"), unidade},
                                                     {QStringLiteral("DETALHADA"), descricao},
                                                     {QStringLiteral("DATA"), m_p.Data.isValid() ? QVariant(m_p.Data) : QVariant()},
                                                     {QStringLiteral("QTDE"), qtde}};
    // The factory code goes on entry and exit lines only.
    if (fabrica) campos.emplace_back(QStringLiteral("CODIGOFORNECEDOR"), *fabrica);
    return campos;
  }

  // The internal entry of the rows above zero (type "4", kind "EI") and
  // the internal exit of those below (type "5", kind "SI"): both headers,
  // then every line of both in order.
  void documentos(const std::vector<TLinhaAjuste>& linhas, TResultadoAjuste& r) {
    std::vector<const TLinhaAjuste*> entradas, saidas;
    for (const TLinhaAjuste& l : linhas) {
      if (l.SaldoDiferenca > 0) entradas.push_back(&l);
      else if (l.SaldoDiferenca < 0) saidas.push_back(&l);
    }
    if (!entradas.empty()) r.Entrada = cabecalho(entradas.front()->Empresa, QStringLiteral("EI"), QStringLiteral("4")).Numero;
    if (!saidas.empty()) r.Saida = cabecalho(saidas.front()->Empresa, QStringLiteral("SI"), QStringLiteral("5")).Numero;
    m_numeroEntrada = r.Entrada;
    m_numeroSaida = r.Saida;
    std::vector<std::vector<std::pair<QString, QVariant>>> novas;
    for (const bool entrada : {true, false}) {
      const QString& numero = entrada ? r.Entrada : r.Saida;
      const QString tipo = entrada ? QStringLiteral("4") : QStringLiteral("5");
      for (const TLinhaAjuste* l : entrada ? entradas : saidas) {
        const double qtde = entrada ? l->SaldoDiferenca : -l->SaldoDiferenca;
        novas.push_back(linha(l->Empresa, numero, tipo, l->Codigo, l->Descricao, l->Unidade, l->CodigoFornecedor, qtde));
        somarSaldo(*l, tipo, qtde);
        anexarGrade(l->Codigo, numero, novas.size() - 1);
      }
    }
    m_primeiraLinha = m_rotinas.InserirVarios(QStringLiteral("vendadet"), novas, m_lote);
  }

  // The balance of the line's product moves by the line's type: the
  // company's row, or every row of the code without a company.
  void somarSaldo(const TLinhaAjuste& l, const QString& tipo, double qtde) {
    const double delta = DirecaoSaldo(tipo, false, m_p.Listas) * qtde;
    if (delta == 0) return;
    const QString chave = l.Codigo + QLatin1Char('\n') + l.Empresa.toLower();
    const auto it = m_saldos.find(chave);
    if (it != m_saldos.end()) {
      *it += delta;
      return;
    }
    m_saldos.insert(chave, delta);
    m_produtos.emplace_back(l.Codigo, l.Empresa);
  }

  // Every balance in one relative statement (a few when they are many):
  // each row of a product goes by what its lines moved, so that sales at
  // other terminals are kept; a service never moves. The rows of a code
  // without a company go by a statement of their own.
  void moverSaldos() {
    for (const bool comEmpresa : {true, false}) {
      std::vector<QStringList> valores;
      for (const auto& [codigo, empresa] : m_produtos)
        if (empresa.isEmpty() != comEmpresa)
          valores.push_back({TextoSql(codigo), TextoSql(empresa),
                             LiteralSql(m_saldos.value(codigo + QLatin1Char('\n') + empresa.toLower()))});
      if (valores.empty()) continue;
      const QString juncao = comEmpresa ? QStringLiteral("e.codigo=t.ajc and e.empresa=t.aje") : QStringLiteral("e.codigo=t.ajc");
      const QString servico = QStringLiteral("coalesce(e.tipoproduto,'')<>'Serviço'");
      for (const auto& [de, ate] : LotesSql(valores.size(), m_lote - 300, [&](size_t i) {
             return valores[i].join(QLatin1Char(',')).size() + 4;
           })) {
        TCarimboFiscal carimbo;
        if (CarimbaTabela(QStringLiteral("estoque"))) {
          // The rows the statement moves, named before it runs.
          QStringList chaves;
          for (size_t i = de; i < ate; ++i)
            chaves << (comEmpresa ? QLatin1Char('(') + valores[i][0] + QLatin1Char(',') + valores[i][1] + QLatin1Char(')')
                                  : valores[i][0]);
          carimbo = TCarimboFiscal::Antes(
              QStringLiteral("estoque"),
              QStringLiteral("coalesce(tipoproduto,'')<>'Serviço' and ") +
                  (comEmpresa ? QStringLiteral("(codigo,empresa) in (") : QStringLiteral("codigo in (")) +
                  chaves.join(QLatin1Char(',')) + QLatin1Char(')'));
        }
        m_rotinas.Executar(QStringLiteral("update estoque e join ") +
                               tabelaLiteral({QStringLiteral("ajc"), QStringLiteral("aje"), QStringLiteral("ajd")},
                                             valores, de, ate) +
                               QStringLiteral(" t on ") + juncao +
                               QStringLiteral(" set e.saldo=coalesce(e.saldo,0)+t.ajd where ") + servico,
                           {}, carimbo);
      }
    }
  }

  // The staged grid rows of a product move under its new line (the line's
  // place among the lines written).
  void anexarGrade(const QString& codigo, const QString& numero, size_t linha) {
    // A product counted on two rows has its staged rows attached once.
    const std::vector<TLinhaStaging> staged = m_staged.take(codigo);
    for (const TLinhaStaging& g : staged) {
      m_celulas.push_back({g.Empresa, g.Codigo, g.Celula, qint64(g.Qtde)});
      auto& [soma, tira] = m_somasStaged[g.Celula.toLongLong()];
      (TiraDaCelula(g.Tipo) ? tira : soma) += g.Qtde;
      m_gradeLinhas.push_back({linha, g.Empresa, numero, g.Codigo, g.Celula, g.Tipo, g.Qtde});
    }
  }

  // The record numbers of the lines one insert wrote (from `primeiro`, of
  // the documents `numeros` of this terminal), as a part of a select of
  // four columns and its order, "select 0,recno,null,null,recno".
  QString recnosDasLinhas(qint64 primeiro, const QStringList& numeros) const {
    QStringList marcas;
    for (const QString& n : numeros)
      if (!n.isEmpty()) marcas << TextoSql(n);
    return QStringLiteral("select 0,recno,null,null,recno from vendadet where recno>=") + QString::number(primeiro) +
           QStringLiteral(" and maquina=") + TextoSql(m_p.Terminal) + QStringLiteral(" and numero in (") +
           marcas.join(QLatin1Char(',')) + QLatin1Char(')');
  }

  // Every touched cell ends at the quantity typed for it: its sums as they
  // stand with the staged rows attached (read with the record numbers of
  // the lines they go under), and a grid entry ("I", "GE") or exit ("M",
  // "GS") line for each difference.
  void celulas(TResultadoAjuste& r) {
    if (m_celulas.empty()) return;
    QStringList tocadas;
    for (const TCelulaAjuste& c : m_celulas) tocadas << QString::number(c.Celula.toLongLong());
    tocadas.removeDuplicates();
    TConsulta q = abrirAjuste(conexao(), recnosDasLinhas(m_primeiraLinha, {m_numeroEntrada, m_numeroSaida}) +
                                             QStringLiteral(" union all select 1,id_grade,") + SomasCelulaSql() +
                                             QStringLiteral(",0 from grademovimento where id_grade in (") +
                                             tocadas.join(QLatin1Char(',')) +
                                             QStringLiteral(") group by id_grade order by 1,5"));
    QHash<qint64, std::pair<double, double>> somas = m_somasStaged;
    for (q.First(); !q.Eof(); q.Next()) {
      if (q.Fields(0).AsInteger() == 0) {
        m_recnosLinhas << q.Fields(1).AsString();
        continue;
      }
      auto& [soma, tira] = somas[q.Fields(1).AsInteger()];
      if (!q.Fields(2).IsNull()) soma += q.Fields(2).AsFloat();
      if (!q.Fields(3).IsNull()) tira += q.Fields(3).AsFloat();
    }
    std::vector<std::vector<std::pair<QString, QVariant>>> novas;
    for (const TCelulaAjuste& c : m_celulas) {
      const auto [soma, tira] = somas.value(c.Celula.toLongLong());
      const qint64 acerto = AcertoCelulaAjuste(SomaInteiraCelula(soma) - SomaInteiraCelula(tira), c.Qtde);
      if (acerto == 0) continue;
      const bool entrada = acerto > 0;
      const QString tipo = entrada ? QStringLiteral("I") : QStringLiteral("M");
      QString& numero = entrada ? r.GradeEntrada : r.GradeSaida;
      if (numero.isEmpty())
        numero = cabecalho(c.Empresa, entrada ? QStringLiteral("GE") : QStringLiteral("GS"), tipo).Numero;
      const auto [descricao, unidade] = m_descricoes.value(c.Empresa + QLatin1Char('|') + c.Codigo);
      const double qtde = double(entrada ? acerto : -acerto);
      novas.push_back(linha(c.Empresa, numero, tipo, c.Codigo, descricao, unidade, std::nullopt, qtde));
      m_gradeCelulas.push_back({novas.size() - 1, c.Empresa, numero, c.Codigo, c.Celula, tipo, qtde});
    }
    if (novas.empty()) return;
    m_primeiraCelula = m_rotinas.InserirVarios(QStringLiteral("vendadet"), novas, m_lote);
    TConsulta n = abrirAjuste(conexao(), recnosDasLinhas(m_primeiraCelula, {r.GradeEntrada, r.GradeSaida}) +
                                             QStringLiteral(" order by recno"));
    for (n.First(); !n.Eof(); n.Next()) m_recnosCelulas << n.Fields(1).AsString();
  }

  // The grid rows under the worksheet lines, then those under the cell
  // lines, in one insert (a few when they are many).
  void gravarGrade() {
    std::vector<std::vector<std::pair<QString, QVariant>>> linhas;
    for (const bool celula : {false, true})
      for (const TGradeAjuste& g : celula ? m_gradeCelulas : m_gradeLinhas) {
        const QStringList& recnos = celula ? m_recnosCelulas : m_recnosLinhas;
        if (qsizetype(g.Linha) >= recnos.size())
          throw ErroBanco(QStringLiteral("a linha do ajuste não foi encontrada depois de gravada"));
        linhas.push_back({{QStringLiteral("empresa"), g.Empresa},
                          {QStringLiteral("numero"), g.Numero},
                          {QStringLiteral("maquina"), m_p.Terminal},
                          {QStringLiteral("codigo"), g.Codigo},
                          {QStringLiteral("id_vendadet"), recnos[qsizetype(g.Linha)]},
                          {QStringLiteral("id_grade"), g.Celula},
                          {QStringLiteral("tipo"), g.Tipo},
                          {QStringLiteral("qtde"), g.Qtde}});
      }
    if (!linhas.empty()) m_rotinas.InserirVarios(QStringLiteral("grademovimento"), linhas, m_lote);
  }

  // The staged rows of every worksheet product leave the staging table,
  // also those of a product left out (a zero difference), which would
  // otherwise be attached to a later adjustment of the same product.
  void apagarStaging(const std::vector<TLinhaAjuste>& linhas) {
    QStringList codigos;
    QSet<QString> vistos;
    for (const TLinhaAjuste& l : linhas)
      if (m_codigosStaged.contains(l.Codigo) && !vistos.contains(l.Codigo)) {
        vistos.insert(l.Codigo);
        codigos << TextoSql(l.Codigo);
      }
    const QString cabeca = QStringLiteral("delete from ") + m_p.TabelaTerminal + QStringLiteral(" where id_vendadet in (");
    for (const auto& [de, ate] : LotesSql(size_t(codigos.size()), TamanhoLoteSql(0) - cabeca.size(),
                                          [&](size_t i) { return codigos[qsizetype(i)].size() + 1; }))
      conexao().Executar(cabeca + codigos.mid(qsizetype(de), qsizetype(ate - de)).join(QLatin1Char(',')) +
                         QLatin1Char(')'));
  }
};

}  // namespace

TResultadoAjuste PostarAjuste(EscritaRede& escrita, const std::vector<TLinhaAjuste>& linhas,
                              const TParametrosAjuste& parametros) {
  return TPostagemAjuste(escrita, parametros).Postar(linhas);
}
