#include "stock/dados/ajuste_dados.h"

#include <QHash>
#include <array>
#include <algorithm>
#include <QSet>
#include <QRegularExpression>
#include <utility>

#include "shared/escrita_rede.h"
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

// A grid cell touched by the adjustment and the quantity typed for it.
struct TCelulaAjuste {
  QString Empresa, Codigo, Celula;
  qint64 Qtde = 0;
};

class TPostagemAjuste {
public:
  TPostagemAjuste(EscritaRede& escrita, const TParametrosAjuste& p)
      : m_p(p), m_rotinas(escrita, p.Data, p.Terminal, p.Listas) {
    static const QRegularExpression forma(QStringLiteral("^[A-Za-z0-9_]+\\.[A-Za-z0-9_]+$"));
    if (!forma.match(p.TabelaTerminal).hasMatch())
      throw ErroBanco(QStringLiteral("tabela do terminal inválida: ") + p.TabelaTerminal);
  }

  TResultadoAjuste Postar(const std::vector<TLinhaAjuste>& linhas) {
    lerStaging();
    lerProdutos(linhas);
    participantes();
    TResultadoAjuste r;
    r.Entrada = documento(linhas, true);
    r.Saida = documento(linhas, false);
    celulas(r);
    // The staged rows of every worksheet product leave the staging table,
    // also those of a product left out (a zero difference), which would
    // otherwise be attached to a later adjustment of the same product.
    for (const TLinhaAjuste& l : linhas)
      if (m_staged.contains(l.Codigo)) m_apagar.insert(l.Codigo);
    QStringList marcas;
    ValoresAjuste codigos;
    for (const QString& codigo : std::as_const(m_apagar)) {
      marcas << QStringLiteral(":c%1").arg(marcas.size());
      codigos.insert(marcas.last().mid(1), codigo);
    }
    if (!marcas.isEmpty())
      executarAjuste(conexao(),
                     QStringLiteral("delete from ") + m_p.TabelaTerminal + QStringLiteral(" where id_vendadet in (") +
                         marcas.join(QLatin1Char(',')) + QLatin1Char(')'),
                     codigos);
    return r;
  }

private:
  const TParametrosAjuste& m_p;
  TRotinasMovimento m_rotinas;
  std::vector<TCelulaAjuste> m_celulas;
  // The terminal's staged grid rows by product code.
  struct TLinhaStaging {
    QString Celula, Tipo, Empresa, Codigo;
    double Qtde = 0;
  };
  QHash<QString, std::vector<TLinhaStaging>> m_staged;
  // The products whose staged rows leave the staging table.
  QSet<QString> m_apagar;

  // The staging table is the terminal's own scratch table on the network
  // server: read and emptied inside the write, never replicated.
  void lerStaging() {
    TConsulta q = abrirAjuste(conexao(), QStringLiteral("select id_vendadet,id_grade,tipo,qtde,empresa,codigo from ") +
                                             m_p.TabelaTerminal + QStringLiteral(" order by recno"));
    for (q.First(); !q.Eof(); q.Next())
      m_staged[textoAjuste(q, "id_vendadet")].push_back({textoAjuste(q, "id_grade"), textoAjuste(q, "tipo"),
                                                        textoAjuste(q, "empresa"), textoAjuste(q, "codigo"),
                                                        numeroAjuste(q, "qtde")});
  }

  // The worksheet's products (every company's row of each code), read
  // together instead of once per line.
  QHash<QString, std::vector<TProdutoSaldo>> m_produtos;
  QHash<QString, std::pair<QString, QString>> m_descricoes;  // "empresa|codigo": description, unit

  void lerProdutos(const std::vector<TLinhaAjuste>& linhas) {
    QStringList codigos;
    for (const TLinhaAjuste& l : linhas)
      if (!codigos.contains(l.Codigo)) codigos << l.Codigo;
    constexpr int kPorConsulta = 500;
    for (int inicio = 0; inicio < codigos.size(); inicio += kPorConsulta) {
      QStringList marcas;
      ValoresAjuste valores;
      for (int i = inicio; i < std::min(int(codigos.size()), inicio + kPorConsulta); ++i) {
        marcas << QStringLiteral(":k%1").arg(i - inicio);
        valores.insert(marcas.last().mid(1), codigos.at(i));
      }
      TConsulta q = abrirAjuste(conexao(),
                                QStringLiteral("select recno,codigo,empresa,tipoproduto,descricao,unidade from estoque "
                                               "where codigo in (") +
                                    marcas.join(QLatin1Char(',')) + QStringLiteral(") order by recno"),
                                valores);
      for (q.First(); !q.Eof(); q.Next()) {
        TProdutoSaldo p;
        p.Recno = q.FieldByName(QStringLiteral("recno")).AsInteger();
        p.Codigo = textoAjuste(q, "codigo");
        p.Empresa = textoAjuste(q, "empresa");
        p.TipoProduto = textoAjuste(q, "tipoproduto");
        m_produtos[p.Codigo].push_back(p);
        m_descricoes.insert(p.Empresa + QLatin1Char('|') + p.Codigo,
                            {textoAjuste(q, "descricao"), textoAjuste(q, "unidade")});
      }
    }
  }

  // The balance of the line's product moves by the line's type: the
  // company's row, or every row of the code without a company; a service
  // never moves.
  void moverSaldo(const TLinhaAjuste& l, const QString& tipo, double qtde) {
    const double delta = DirecaoSaldo(tipo, false, m_p.Listas) * qtde;
    if (delta == 0) return;
    const auto produtos = m_produtos.constFind(l.Codigo);
    if (produtos == m_produtos.constEnd()) return;
    std::vector<const TProdutoSaldo*> rows;
    for (const TProdutoSaldo& p : *produtos)
      if (l.Empresa.isEmpty() || p.Empresa.compare(l.Empresa, Qt::CaseInsensitive) == 0) rows.push_back(&p);
    if (rows.empty() || rows.front()->Servico()) return;
    for (const TProdutoSaldo* p : rows) m_rotinas.MoverSaldo(p->Recno, delta);
  }

  // Grid rows written many at a time (they carry no record number anyone
  // reads back): empresa, numero, maquina, codigo, id_vendadet, id_grade,
  // tipo, qtde.
  std::vector<std::array<QVariant, 8>> m_gradePendente;

  void gravarGrade(const QString& empresa, const QString& numero, const QString& codigo, qint64 recnoLinha,
                   const QString& celula, const QString& tipo, double qtde) {
    m_gradePendente.push_back({empresa, numero, m_p.Terminal, codigo, QString::number(recnoLinha), celula, tipo, qtde});
  }

  void descarregarGrade() {
    constexpr size_t kPorComando = 200;
    for (size_t inicio = 0; inicio < m_gradePendente.size(); inicio += kPorComando) {
      QStringList linhas;
      std::vector<std::pair<QString, QVariant>> valores;
      for (size_t i = inicio; i < std::min(m_gradePendente.size(), inicio + kPorComando); ++i) {
        QStringList marcas;
        for (size_t k = 0; k < 8; ++k) {
          marcas << QStringLiteral(":g%1_%2").arg(i - inicio).arg(k);
          valores.emplace_back(marcas.last().mid(1), m_gradePendente[i][k]);
        }
        linhas << QLatin1Char('(') + marcas.join(QLatin1Char(',')) + QLatin1Char(')');
      }
      m_rotinas.Executar(QStringLiteral("insert into grademovimento (empresa,numero,maquina,codigo,id_vendadet,id_grade,"
                                        "tipo,qtde) values ") +
                             linhas.join(QLatin1Char(',')),
                         valores);
    }
    m_gradePendente.clear();
  }

  TConexao& conexao() { return m_rotinas.Conexao(); }
  bool existe(const QString& sql, const QString& valor) {
    return !abrirAjuste(conexao(), sql, {{QStringLiteral("v"), valor}}).IsEmpty();
  }

  void participantes() {
    using Campos = std::vector<std::pair<QString, QVariant>>;
    const Campos nome{{QStringLiteral("Fantasia"), kClienteAjuste},
                      {QStringLiteral("Nome"), kClienteAjuste},
                      {QStringLiteral("TipoCli"), QStringLiteral("BOM")}};
    const Campos local{{QStringLiteral("Cidade"), QStringLiteral("INTERNA")},
                       {QStringLiteral("UF"), QStringLiteral("--")},
                       {QStringLiteral("Estado"), QStringLiteral("INTERNO")}};
    if (!existe(QStringLiteral("select recno from cliente where fantasia=:v limit 0,1"), kClienteAjuste)) {
      Campos c = nome;
      c.insert(c.end(), local.begin(), local.end());
      m_rotinas.Inserir(QStringLiteral("cliente"), c);
    }
    if (!existe(QStringLiteral("select recno from fornec where fantasia=:v limit 0,1"), kClienteAjuste)) {
      Campos f = nome;
      f.emplace_back(QStringLiteral("Contato"), QStringLiteral("AJUSTE"));
      f.insert(f.end(), local.begin(), local.end());
      m_rotinas.Inserir(QStringLiteral("fornec"), f);
    }
    if (!existe(QStringLiteral("select recno from vendedor where apelido=:v limit 0,1"), kVendedorAjuste.toLower()))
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
  qint64 linha(const QString& empresa, const QString& numero, const QString& tipo, const QString& codigo,
               const QString& descricao, const QString& unidade, const std::optional<QString>& fabrica, double qtde) {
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
    return m_rotinas.Inserir(QStringLiteral("vendadet"), campos);
  }

  // The internal entry (above zero) or exit (below zero) of the rows.
  QString documento(const std::vector<TLinhaAjuste>& linhas, bool entrada) {
    QString numero;
    for (const TLinhaAjuste& l : linhas) {
      if (entrada ? !(l.SaldoDiferenca > 0) : !(l.SaldoDiferenca < 0)) continue;
      const QString tipo = TipoAjuste(l.SaldoDiferenca);
      if (numero.isEmpty())
        numero = cabecalho(l.Empresa, entrada ? QStringLiteral("EI") : QStringLiteral("SI"), tipo).Numero;
      const double qtde = entrada ? l.SaldoDiferenca : -l.SaldoDiferenca;
      const qint64 recno = linha(l.Empresa, numero, tipo, l.Codigo, l.Descricao, l.Unidade, l.CodigoFornecedor, qtde);
      moverSaldo(l, tipo, qtde);
      anexarGrade(l.Codigo, numero, recno);
    }
    return numero;
  }

  // The staged grid rows of a product move under its new line.
  void anexarGrade(const QString& codigo, const QString& numero, qint64 recnoLinha) {
    // A product counted on two rows has its staged rows attached once.
    const std::vector<TLinhaStaging> staged = m_staged.take(codigo);
    if (!staged.empty()) m_apagar.insert(codigo);
    for (const TLinhaStaging& g : staged) {
      m_celulas.push_back({g.Empresa, g.Codigo, g.Celula, qint64(g.Qtde)});
      gravarGrade(g.Empresa, numero, g.Codigo, recnoLinha, g.Celula, g.Tipo, g.Qtde);
    }
  }

  // Every touched cell ends at the quantity typed for it.
  void celulas(TResultadoAjuste& r) {
    // The cells are read after the rows just attached.
    descarregarGrade();
    QList<qint64> tocadas;
    for (const TCelulaAjuste& c : m_celulas) tocadas << c.Celula.toLongLong();
    const QHash<qint64, qint64> saldos = TGradeDados(conexao()).SaldosCelulas(tocadas);
    for (const TCelulaAjuste& c : m_celulas) {
      const qint64 acerto = AcertoCelulaAjuste(saldos.value(c.Celula.toLongLong()), c.Qtde);
      if (acerto == 0) continue;
      const bool entrada = acerto > 0;
      const QString tipo = entrada ? QStringLiteral("I") : QStringLiteral("M");
      QString& numero = entrada ? r.GradeEntrada : r.GradeSaida;
      if (numero.isEmpty())
        numero = cabecalho(c.Empresa, entrada ? QStringLiteral("GE") : QStringLiteral("GS"), tipo).Numero;
      const auto [descricao, unidade] = m_descricoes.value(c.Empresa + QLatin1Char('|') + c.Codigo);
      const double qtde = double(entrada ? acerto : -acerto);
      const qint64 recno = linha(c.Empresa, numero, tipo, c.Codigo, descricao, unidade, std::nullopt, qtde);
      gravarGrade(c.Empresa, numero, c.Codigo, recno, c.Celula, tipo, qtde);
    }
    descarregarGrade();
  }
};

}  // namespace

TResultadoAjuste PostarAjuste(EscritaRede& escrita, const std::vector<TLinhaAjuste>& linhas,
                              const TParametrosAjuste& parametros) {
  return TPostagemAjuste(escrita, parametros).Postar(linhas);
}
