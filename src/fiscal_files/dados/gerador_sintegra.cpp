#include "fiscal_files/dados/gerador_sintegra.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <future>
#include <optional>
#include <vector>

#include "fiscal_files/regras/situacao_nota.h"
#include "platform/banco.h"
#include "platform/leitura_linhas.h"
#include "schema/calculo_icms.h"
#include "shared/regras/campo_fixo.h"

namespace {

// --- reading --------------------------------------------------------------------

QString txtSint(const TConsulta& q, const char* coluna) {
  const auto c = q.FindField(QString::fromLatin1(coluna));
  return c ? c->AsString() : QString();
}
double numSint(const TConsulta& q, const char* coluna) {
  const auto c = q.FindField(QString::fromLatin1(coluna));
  return c ? c->AsFloat() : 0.0;
}
QDate dataSint(const TConsulta& q, const char* coluna) {
  const auto c = q.FindField(QString::fromLatin1(coluna));
  return c ? c->AsDate() : QDate();
}
// The same over the rows of a wide table, read without copying them.
QString txtSint(const TLeituraLinhas& q, const char* coluna) { return q.Texto(coluna); }
double numSint(const TLeituraLinhas& q, const char* coluna) { return q.Numero(coluna); }
QDate dataSint(const TLeituraLinhas& q, const char* coluna) { return q.Data(coluna); }
// A text read as a whole number, tolerantly: its leading digits, 0 when none.
qint64 inteiroSint(const QString& texto) {
  const QString t = texto.trimmed();
  qint64 v = 0;
  int i = 0;
  while (i < t.size() && t[i].isDigit()) v = v * 10 + t[i++].digitValue();
  return v;
}
QString digitosSint(const QString& texto) {
  QString r;
  for (const QChar c : texto)
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) r += c;
  return r;
}

// Runs `select` page by page (`where` empty or " where ..."), so a period of
// any size is read with bounded memory: in record-number order, or in
// `ordem` when given.
template <class F>
void paginasSint(TConexao& c, const QString& select, const QString& where, F&& pagina,
                 const QString& ordem = QString()) {
  constexpr int kPagina = 1000;
  qint64 ultimo = 0;
  for (int desde = 0;; desde += kPagina) {
    TLeituraLinhas q(c, ordem.isEmpty()
                            ? select + (where.isEmpty() ? QStringLiteral(" where ") : where + QStringLiteral(" and ")) +
                                  QStringLiteral("recno>%1 order by recno limit %2").arg(ultimo).arg(kPagina)
                            : select + where + QStringLiteral(" order by ") + ordem +
                                  QStringLiteral(" limit %1 offset %2").arg(kPagina).arg(desde));
    if (q.IsEmpty()) return;
    q.Last();
    ultimo = q.Inteiro("recno");
    q.First();
    const bool fim = q.RecordCount() < kPagina;
    pagina(q);
    if (fim) return;
  }
}

// Rows appended to a table in multi-row statements, built straight as the
// Latin-1 bytes sent.
class InsercaoSint {
public:
  InsercaoSint(TConexao& c, const QString& tabela, const QStringList& colunas)
      : m_c(c), m_cabeca((QStringLiteral("insert into ") + tabela + QStringLiteral(" (") +
                          colunas.join(QLatin1Char(',')) + QStringLiteral(") values ")).toLatin1()) {}
  void Adicionar(const QVariantList& valores) {
    if (m_linhas.isEmpty()) {
      m_linhas.reserve(300 * 1024);
      m_linhas = m_cabeca;
    } else {
      m_linhas += ',';
    }
    char separador = '(';
    for (const QVariant& x : valores) {
      m_linhas += separador;
      separador = ',';
      if (x.typeId() == QMetaType::QString)
        AnexarTextoSql(m_linhas, *static_cast<const QString*>(x.constData()));
      else if (x.typeId() == QMetaType::Double)
        AnexarLiteralSql(m_linhas, x.toDouble());
      else
        m_linhas += LiteralSql(x).toLatin1();
    }
    m_linhas += ')';
    if (m_linhas.size() > 256 * 1024) Descarregar();
  }
  void Descarregar() {
    if (m_linhas.isEmpty()) return;
    QByteArray sql;
    sql.swap(m_linhas);
    m_c.ExecutarLatin1(sql);
  }

private:
  TConexao& m_c;
  QByteArray m_cabeca, m_linhas;
};

// --- the work copy, kept in memory ------------------------------------------------

// The copy holds what the rows of the tmp database's work tables held: a
// text cut to its column's width, a number to the column's four decimals
// as the server stores what it is sent (15 digits, rounded half to even).
QString naColunaSint(const QString& texto, int largura) { return texto.size() > largura ? texto.left(largura) : texto; }
double quatroCasasSint(double valor) {
  double x = valor * 1e4;
  // Next to a half, the digits sent decide.
  if (std::fabs(x - std::floor(x) - 0.5) < 1e-6) x = QByteArray::number(valor, 'g', 15).toDouble() * 1e4;
  return std::rint(x) / 1e4;
}
// A stored number after "coluna=coluna+parcela".
double somadoSint(double guardado, double parcela) {
  double x = (guardado + parcela) * 1e4;
  if (std::fabs(x - std::floor(x) - 0.5) < 1e-6) x = (guardado + QByteArray::number(parcela, 'g', 15).toDouble()) * 1e4;
  return std::rint(x) / 1e4;
}
// Texts compared and ordered as the server's columns are: a letter in
// either case alike, trailing spaces left out.
int compararSqlSint(const QString& a, const QString& b) {
  qsizetype na = a.size(), nb = b.size();
  while (na > 0 && a.at(na - 1) == QLatin1Char(' ')) --na;
  while (nb > 0 && b.at(nb - 1) == QLatin1Char(' ')) --nb;
  return QStringView(a).left(na).compare(QStringView(b).left(nb), Qt::CaseInsensitive);
}
bool igualSqlSint(const QString& a, const char* b) { return compararSqlSint(a, QLatin1String(b)) == 0; }
bool vazioSqlSint(const QString& a) { return compararSqlSint(a, QString()) == 0; }

struct LinhaSint {
  QString codigo, descricao, unidade, sittrib, natureza, tipo, classificacao, codigoFornecedor;
  double precovenda = 0, icms = 0, qtde = 0, total = 0, ipi = 0, vlipi = 0, vldesconto = 0, vlacrescimo = 0,
         icmsst = 0, mva = 0, desconto = 0, reducao = 0;
  QDate data;
};

// A document line of a read whose columns were looked up once.
class LeitorLinhaSint {
public:
  explicit LeitorLinhaSint(const TLeituraLinhas& q)
      : m_q(q), codigo(q.Coluna("codigo")), descricao(q.Coluna("descricao")), unidade(q.Coluna("unidade")),
        sittrib(q.Coluna("sittrib")), natureza(q.Coluna("natureza")), tipo(q.Coluna("tipo")),
        classificacao(q.Coluna("classificacaofiscal")), codigoFornecedor(q.Coluna("codigofornecedor")),
        precovenda(q.Coluna("precovenda")), icms(q.Coluna("icms")), qtde(q.Coluna("qtde")), total(q.Coluna("total")),
        ipi(q.Coluna("ipi")), vlipi(q.Coluna("vlipi")), vldesconto(q.Coluna("vldesconto")),
        vlacrescimo(q.Coluna("vlacrescimo")), icmsst(q.Coluna("icmssubstituicao")), mva(q.Coluna("mva")),
        desconto(q.Coluna("desconto")), reducao(q.Coluna("reducaobase")), data(q.Coluna("data")) {}
  LinhaSint Ler() const {
    LinhaSint l;
    l.codigo = m_q.Texto(codigo);
    l.descricao = m_q.Texto(descricao);
    l.unidade = m_q.Texto(unidade);
    l.sittrib = m_q.Texto(sittrib).trimmed();
    l.natureza = m_q.Texto(natureza);
    l.tipo = m_q.Texto(tipo);
    l.classificacao = m_q.Texto(classificacao);
    l.codigoFornecedor = m_q.Texto(codigoFornecedor);
    l.precovenda = m_q.Numero(precovenda);
    l.icms = m_q.Numero(icms);
    l.qtde = m_q.Numero(qtde);
    l.total = m_q.Numero(total);
    l.ipi = m_q.Numero(ipi);
    l.vlipi = m_q.Numero(vlipi);
    l.vldesconto = m_q.Numero(vldesconto);
    l.vlacrescimo = m_q.Numero(vlacrescimo);
    l.icmsst = m_q.Numero(icmsst);
    l.mva = m_q.Numero(mva);
    l.desconto = m_q.Numero(desconto);
    l.reducao = m_q.Numero(reducao);
    l.data = m_q.Data(data);
    return l;
  }

private:
  const TLeituraLinhas& m_q;
  const int codigo, descricao, unidade, sittrib, natureza, tipo, classificacao, codigoFornecedor, precovenda, icms,
      qtde, total, ipi, vlipi, vldesconto, vlacrescimo, icmsst, mva, desconto, reducao, data;
};

// Where a document's line stands among its lines: by nature descending (a
// line without one last, as the server sorts a null), then by record number.
struct OrdemLinhaSint {
  bool semNatureza = false;
  qint64 recno = 0;
  size_t lida = 0;  // its place as read
};
void ordenarLinhas(std::vector<LinhaSint>& linhas, std::vector<OrdemLinhaSint>& ordem) {
  const auto antes = [&linhas](const OrdemLinhaSint& a, const OrdemLinhaSint& b) {
    if (a.semNatureza != b.semNatureza) return b.semNatureza;
    if (!a.semNatureza) {
      const int c = compararSqlSint(linhas[a.lida].natureza, linhas[b.lida].natureza);
      if (c != 0) return c > 0;
    }
    return a.recno < b.recno;
  };
  if (std::is_sorted(ordem.begin(), ordem.end(), antes)) return;
  std::sort(ordem.begin(), ordem.end(), antes);
  std::vector<LinhaSint> ordenadas;
  ordenadas.reserve(linhas.size());
  for (const OrdemLinhaSint& o : ordem) ordenadas.push_back(std::move(linhas[o.lida]));
  linhas.swap(ordenadas);
}

const QString kTiposSaidaSint = QStringLiteral("15DAC680U");
const QString kTiposEntradaSint = QStringLiteral("27F4B");

struct ParteSint {
  bool achada = false;
  QString cgc, cpf, uf, ie, fantasia;
};

struct ProdutoSint {
  bool achado = false;
  double baseFixa = 0, icms = 0;
  QString tipo, apenasSaida, descricao, unidade, tributaria, classificacao;
};

struct TributoSint {
  double icms = 0, reducao = 0;
  QString codigoFiscal;
};

// One record-50 group of a document, before it joins the period's.
struct GrupoSint {
  QString cfop, aliquota, aliquotaSub, codigo, descricao, sittrib;
  double total = 0, base = 0, icms = 0, isento = 0, outras = 0, ipi = 0, baseSt = 0, icmsSt = 0;
  bool temSt = false;
  double desconto = 0, acrescimo = 0;
};

}  // namespace

// A fixed-width line built straight as the Latin-1 bytes written, its
// numbers as CamposSintegra writes them. A number wider than its field goes
// through CamposSintegra (which keeps it for the line's check) and marks the
// line, which is then checked as every line built as text is.
class LinhaBytesSint {
public:
  // The line is built over `bytes`, emptied but keeping its room for the
  // next line.
  explicit LinhaBytesSint(QByteArray& bytes) : m_b(bytes) { m_b.resize(0); }
  LinhaBytesSint& operator<<(const QByteArray& texto) {
    m_b += texto;
    return *this;
  }
  LinhaBytesSint& operator<<(const char* texto) {
    m_b += texto;
    return *this;
  }
  LinhaBytesSint& Espacos(int n) {
    if (n > 0) std::memset(mais(n), ' ', size_t(n));
    return *this;
  }
  // CamposSintegra::Valor: whole hundredths (thousandths) of its size.
  LinhaBytesSint& Valor(double valor, int largura, int decimais = 2) {
    static constexpr double kEscalas[] = {1, 100, 1000};
    const int casas = decimais == 3 ? 3 : decimais == 0 ? 0 : 2;
    const double unidades = std::fabs(valor) * kEscalas[casas == 0 ? 0 : casas == 2 ? 1 : 2];
    return digitos(quint64(std::llround(unidades)), largura,
                   [&] { return CamposSintegra::Valor(valor, largura, decimais); });
  }
  // CamposSintegra::Zeros of a number.
  LinhaBytesSint& Zeros(qint64 valor, int largura) {
    return digitos(quint64(std::llabs(valor)), largura, [&] { return CamposSintegra::Zeros(valor, largura); });
  }
  bool Excedeu() const { return m_excedeu; }

private:
  template <class F>
  LinhaBytesSint& digitos(quint64 u, int largura, F&& campo) {
    char d[24];
    int n = 0;
    do {
      d[n++] = char('0' + u % 10);
      u /= 10;
    } while (u != 0);
    if (n > largura) {
      m_b += campo().toLatin1();
      m_excedeu = true;
      return *this;
    }
    char* p = mais(largura);
    std::memset(p, '0', size_t(largura - n));
    p += largura - n;
    while (n > 0) *p++ = d[--n];
    return *this;
  }
  // `n` bytes more at the line's end, to be written there.
  char* mais(int n) {
    const qsizetype at = m_b.size();
    m_b.resize(at + n);
    return m_b.data() + at;
  }
  QByteArray& m_b;
  bool m_excedeu = false;
};

struct TGeradorSintegra::Estado {
  TConexao& rede;
  TConexao& tmp;
  OpcoesSintegra op;
  QFile arquivo;
  QByteArray buffer;
  QString filtro;  // " where ..." of the period's documents
  bool temDanfe = false;

  Estado(TConexao& r, TConexao& t, OpcoesSintegra o) : rede(r), tmp(t), op(std::move(o)) {}
};

TGeradorSintegra::TGeradorSintegra(TConexao& rede, TConexao& tmp, OpcoesSintegra opcoes)
    : e_(std::make_unique<Estado>(rede, tmp, std::move(opcoes))) {}
TGeradorSintegra::~TGeradorSintegra() = default;

namespace {

// --- the run --------------------------------------------------------------------

class ExecucaoSint {
public:
  ExecucaoSint(TGeradorSintegra& g, TGeradorSintegra::Estado& e) : g(g), e(e), op(e.op) {}

  TGeradorSintegra& g;
  TGeradorSintegra::Estado& e;
  const OpcoesSintegra& op;
  // The run's look-ups, read once each.
  QHash<QString, ParteSint> partes;
  // By company, then code; the products without a company, and the first
  // product of each code, under the empty company.
  QHash<QString, QHash<QString, ProdutoSint>> produtos;
  bool produtosLidos = false;
  const QHash<QString, ProdutoSint>* produtosDaEmpresa = nullptr;
  QString empresaDosProdutos;
  QHash<QString, TributoSint> tributos;
  QHash<QString, bool> danfes;

  void etapa(const QString& t) {
    if (g.AoMudarEtapa) g.AoMudarEtapa(t);
  }
  void progresso(int p, int m) {
    if (g.AoProgredir) g.AoProgredir(p, m);
  }

  void escrever(const QString& tipo, const QString& linha) {
    // A number that did not fit its field (the line is longer): refused.
    TLinhasCampoFixo::ConferirPosicao(linha.size() > 2 && linha.at(2).isLetter() ? linha.left(3) : tipo, linha);
    // In Latin-1, as toLatin1 writes it, without a copy of its own.
    qsizetype n = e.buffer.size();
    e.buffer.resize(n + linha.size() + 2);
    char* d = e.buffer.data() + n;
    for (const QChar c : linha) *d++ = c.unicode() < 0x100 ? char(c.unicode()) : '?';
    *d++ = '\r';
    *d = '\n';
    contar(tipo);
  }
  // The same for a line built as bytes (`registro` its record, "60D").
  void escrever(const QString& tipo, const char* registro, const LinhaBytesSint& linha, const QByteArray& bytes) {
    if (linha.Excedeu()) TLinhasCampoFixo::ConferirPosicao(QLatin1String(registro), QString::fromLatin1(bytes));
    e.buffer += bytes;
    e.buffer += "\r\n";
    contar(tipo);
  }
  void contar(const QString& tipo) {
    // Lines of a type come together: its counter is found once a run of them.
    if (!contagemDoTipo || tipo != tipoContado) {
      tipoContado = tipo;
      contagemDoTipo = &g.Contagem[tipo];
    }
    ++*contagemDoTipo;
    ++g.TotalLinhas;
    if (e.buffer.size() > (1 << 16)) descarregar();
  }
  QString tipoContado;
  int* contagemDoTipo = nullptr;
  void descarregar() {
    if (e.buffer.isEmpty()) return;
    if (e.arquivo.write(e.buffer) != e.buffer.size())
      throw ErroBanco(QStringLiteral("Não foi possível gravar o arquivo (") + e.arquivo.fileName() + QLatin1Char(')'));
    e.buffer.clear();
  }

  QString codigoProduto(const QString& c) const { return CamposSintegra::CodigoProduto(c, op.ZerosEsquerda); }

  // --- look-ups -------------------------------------------------------------------

  const ParteSint& parte(const QString& tabela, const QString& fantasia) {
    const QString chave = tabela + QLatin1Char('|') + fantasia;
    auto it = partes.find(chave);
    if (it != partes.end()) return *it;
    ParteSint p;
    TConsulta q(&e.rede);
    q.SetSQL(QStringLiteral("select * from ") + tabela + QStringLiteral(" where fantasia=:f limit 1"));
    q.ParamByName(QStringLiteral("f")) = fantasia;
    q.Open();
    if (!q.Eof()) {
      p.achada = true;
      p.cgc = txtSint(q, "cgc");
      p.cpf = txtSint(q, "cpf");
      p.uf = txtSint(q, "uf").trimmed().toUpper();
      p.ie = txtSint(q, "inscricaoestadual");
      p.fantasia = txtSint(q, "fantasia");
    }
    return *partes.insert(chave, p);
  }

  // The catalogue is read once (its size, not the period's, bounds it).
  void lerProdutos() {
    produtosLidos = true;
    // The columns the records take, not the product register's hundred.
    TLeituraLinhas q(e.rede, QStringLiteral("select empresa,codigo,basecalculoicmsfixa,icms,tipoproduto,"
                                            "tributarapenassaida,descricao,unidade,tributaria,classificacaofiscal "
                                            "from estoque"));
    for (; !q.Eof(); q.Next()) {
      ProdutoSint p;
      p.achado = true;
      p.baseFixa = numSint(q, "basecalculoicmsfixa");
      p.icms = numSint(q, "icms");
      p.tipo = txtSint(q, "tipoproduto");
      p.apenasSaida = txtSint(q, "tributarapenassaida");
      p.descricao = txtSint(q, "descricao");
      p.unidade = txtSint(q, "unidade");
      p.tributaria = txtSint(q, "tributaria");
      p.classificacao = txtSint(q, "classificacaofiscal");
      const QString codigo = txtSint(q, "codigo");
      produtos[txtSint(q, "empresa")].insert(codigo, p);
      // Without a company, the first product of the code.
      QHash<QString, ProdutoSint>& semEmpresa = produtos[QString()];
      if (!semEmpresa.contains(codigo)) semEmpresa.insert(codigo, p);
    }
  }

  // A product of a company (of any company for a null company); an empty
  // one when not registered.
  const ProdutoSint& produto(const QString& empresa, const QString& codigo) {
    if (!produtosLidos) lerProdutos();
    static const ProdutoSint kNenhum;
    // Most look-ups ask the company of the one before.
    if (!produtosDaEmpresa || empresa != empresaDosProdutos) {
      empresaDosProdutos = empresa;
      const auto it = produtos.constFind(empresa);
      produtosDaEmpresa = it == produtos.constEnd() ? nullptr : &*it;
      if (!produtosDaEmpresa) return kNenhum;
    }
    const auto it = produtosDaEmpresa->constFind(codigo);
    return it == produtosDaEmpresa->constEnd() ? kNenhum : *it;
  }

  const TributoSint* tributo(const QString& codigo) const {
    const auto it = tributos.find(codigo.trimmed());
    return codigo.trimmed().isEmpty() || it == tributos.end() ? nullptr : &*it;
  }

  void lerTributos() {
    TConsulta q(&e.rede);
    q.SetSQL(QStringLiteral("select * from tributo"));
    try {
      q.Open();
    } catch (const ErroBanco& erro) {
      if (erro.Codigo != CodigoErro::TabelaInexistente) throw;
      return;  // no tax situations registered in this installation
    }
    for (; !q.Eof(); q.Next())
      tributos.insert(txtSint(q, "codigo").trimmed(),
                        {numSint(q, "icms"), numSint(q, "reducao"), txtSint(q, "codigofiscal").trimmed()});
  }

  // Model "55" when the invoice number has an NF-e row.
  bool temNfe(const QString& nf) {
    if (!e.temDanfe || nf.trimmed().isEmpty()) return false;
    const auto it = danfes.find(nf);
    if (it != danfes.end()) return *it;
    TConsulta q(&e.rede);
    q.SetSQL(QStringLiteral("select recno from danfe where notafiscal in (:a,:b,:c,:d) limit 1"));
    q.ParamByName(QStringLiteral("a")) = QStringLiteral("000") + nf;
    q.ParamByName(QStringLiteral("b")) = QStringLiteral("00") + nf;
    q.ParamByName(QStringLiteral("c")) = QStringLiteral("0") + nf;
    q.ParamByName(QStringLiteral("d")) = nf;
    q.Open();
    const bool r = !q.Eof();
    danfes.insert(nf, r);
    return r;
  }
  QString modelo(const QString& sittrib, const QString& nf) {
    return sittrib.trimmed().size() == 4 || temNfe(nf) ? QStringLiteral("55") : QStringLiteral("01");
  }

  // The ICMS base of a taxed line: the product's fixed base, else the total
  // less the line's own reduction, or the reduction of its tax situation
  // (not for a company under the normal regime); with `ipiConsumo` the IPI
  // of a consumption product is added.
  double baseIcms(const LinhaSint& l, const ProdutoSint& p, bool ipiConsumo) const {
    if (p.baseFixa > 0) return p.baseFixa;
    const double t = l.total;
    const double mais = ipiConsumo && p.tipo == QLatin1String("Consumo") ? l.vlipi : 0.0;
    if (l.sittrib.isEmpty() && l.reducao <= 0) return t + mais;
    const TributoSint* trib = op.EmpresaNormal ? nullptr : tributo(l.sittrib);
    if (!trib) return l.reducao > 0 ? t - t * l.reducao / 100 : t + mais;
    if (l.reducao > 0) return t - t * l.reducao / 100;
    if (trib->reducao > 0) return t + mais - t * trib->reducao / 100;
    return t + mais;
  }
  // The base reduction of a line: its own, else its situation's.
  double reducaoDaLinha(const LinhaSint& l) const {
    if (l.reducao > 0) return l.reducao;
    const TributoSint* trib = l.sittrib.isEmpty() || op.EmpresaNormal ? nullptr : tributo(l.sittrib);
    return trib && trib->reducao > 0 ? trib->reducao : 0.0;
  }

  // --- company ----------------------------------------------------------------------

  // A single company's data are those of the configuration; a group's,
  // those of the chosen company's row.
  void lerEmpresa() {
    CamposSintegra::EmpresaSintegra& d = g.Empresa;
    const bool unica = !op.MultiEmpresa;
    TConsulta q(&e.rede);
    q.SetSQL(unica ? QStringLiteral("select * from configgeral limit 0,1")
                   : QStringLiteral("select * from empresa where descricao=:d limit 1"));
    if (!unica) q.ParamByName(QStringLiteral("d")) = op.Empresa;
    q.Open();
    if (q.Eof()) return;
    d.Cnpj = txtSint(q, unica ? "cnpjempresa" : "cnpj");
    d.Inscricao = txtSint(q, unica ? "inscricaoestadualempresa" : "inscricaoestadual");
    d.RazaoSocial = txtSint(q, "razaosocial");
    d.Cidade = txtSint(q, unica ? "cidadeempresa" : "cidade");
    d.Uf = txtSint(q, "siglaestado");
    d.Convenio = txtSint(q, "codigoconvenio");
    d.Natureza = txtSint(q, "codigonatureza");
    d.Finalidade = txtSint(q, "codigoarquivo");
    d.Endereco = txtSint(q, "endereco").left(34);
    d.Numero = txtSint(q, "numero");
    d.Complemento = txtSint(q, "complemento");
    d.Bairro = txtSint(q, "bairro");
    d.Cep = txtSint(q, "cep");
    d.Fax = txtSint(q, "faxestado");
    d.Contato = txtSint(q, "contato");
    d.Telefone = txtSint(q, "telefone");
  }

  // --- the collection into the work tables ----------------------------------------

  void montarFiltro() {
    QString f;
    QStringList empresas;
    for (const QString& emp : op.EmpresasOperacionais) empresas << QStringLiteral("Empresa=") + TextoSql(emp);
    if (!empresas.isEmpty()) f = QLatin1Char('(') + empresas.join(QStringLiteral(" or ")) + QLatin1Char(')');
    if (op.Inicio.isValid())
      f += (f.isEmpty() ? QString() : QStringLiteral(" and ")) + QStringLiteral(" Data>=") + LiteralSql(op.Inicio);
    if (op.Fim.isValid())
      f += (f.isEmpty() ? QString() : QStringLiteral(" and ")) + QStringLiteral(" Data<=") + LiteralSql(op.Fim);
    e.filtro = f.isEmpty() ? QString() : QStringLiteral(" where ") + f;
  }

  struct Dia61 {
    qint64 inicial = 0, final_ = 0;
    double total = 0, base = 0, imposto = 0, isencao = 0, aliquota = 0;
  };
  struct Produto61 {
    double qtde = 0, valor = 0, base = 0, aliquota = 0;
  };
  std::map<QDate, Dia61> dias61;
  std::map<std::pair<QDate, QString>, Produto61> produtos61;

  const QStringList kColunasVenda = {"numerofabricacao", "numero", "cliente", "placa", "data", "vendedor",
                                     "total", "tipo", "empresa", "importacao", "descontototal", "acrescimototal",
                                     "nf", "cupomfiscal", "serie", "natureza", "destinatario", "observacao"};
  const QStringList kColunasLinha = {"numero", "codigo", "descricao", "precovenda", "icms", "qtde", "total",
                                     "unidade", "codigofornecedor", "empresa", "tipo", "ipi", "vldesconto",
                                     "vlacrescimo", "icmssubstituicao", "mva", "classificacaofiscal", "data",
                                     "natureza", "sittrib", "vlipi", "desconto", "reducaobase"};

  // The sales are read by the columns the copy takes.
  const QString colunasVenda = QStringLiteral("recno,") + kColunasVenda.join(QLatin1Char(','));

  // A line as the work copy keeps it: a situation from 900 up as "000",
  // the IPI's value from its rate, numbers to the copy's four decimals.
  static LinhaSint comoCopiada(const LinhaSint& lida) {
    LinhaSint l = lida;
    if (inteiroSint(l.sittrib) >= 900) l.sittrib = QStringLiteral("000");
    const auto quatro = [](double v) { return std::round(v * 1e4) / 1e4; };
    l.vlipi = quatro(l.ipi * l.total / 100);
    for (double* v : {&l.precovenda, &l.icms, &l.qtde, &l.total, &l.ipi, &l.vldesconto, &l.vlacrescimo, &l.desconto,
                      &l.reducao})
      *v = quatro(*v);
    return l;
  }
  QVariantList valoresLinha(const QString& numero, const QString& empresa, const LinhaSint& l) {
    return {numero, l.codigo, l.descricao, l.precovenda, l.icms, l.qtde, l.total, l.unidade, l.codigoFornecedor,
            empresa, l.tipo, l.ipi, l.vldesconto, l.vlacrescimo, l.icmsst, l.mva, l.classificacao,
            l.data.isValid() ? QVariant(l.data) : QVariant(), l.natureza, l.sittrib, l.vlipi, l.desconto, l.reducao};
  }

  // The copy of the period's documents that the records after the
  // collection walk (invoices and the other documents; not the coupons),
  // in the order they were met. The documents of one company and number
  // share their lines, as the work table's rows did.
  struct DocumentoSint {
    QString numerofabricacao, numero, cliente, placa, vendedor, tipo, empresa, nf, cupomfiscal, serie, natureza,
        destinatario, observacao;
    QDate data;
    double total = 0, importacao = 0, descontototal = 0, acrescimototal = 0;
    size_t linhas = 0;  // into `linhasCopia`
  };
  std::vector<DocumentoSint> copia;
  std::vector<std::vector<LinhaSint>> linhasCopia;
  QHash<QString, size_t> listaPorDocumento;

  size_t listaDe(const QString& empresa, const QString& numero) {
    const QString chave = naColunaSint(empresa, 15) + QLatin1Char('\n') + naColunaSint(numero, 20);
    auto it = listaPorDocumento.constFind(chave);
    if (it == listaPorDocumento.constEnd()) {
      it = listaPorDocumento.insert(chave, linhasCopia.size());
      linhasCopia.emplace_back();
    }
    return *it;
  }
  // A line as its document's copy keeps it (`l` already as copied); the
  // "R" lines were never read back.
  void copiarLinha(const QString& numero, const QString& empresa, const LinhaSint& l) {
    if (igualSqlSint(naColunaSint(l.tipo, 1), "R")) return;
    LinhaSint c = l;
    c.codigo = naColunaSint(l.codigo, 11);
    c.descricao = naColunaSint(l.descricao, 80);
    c.unidade = naColunaSint(l.unidade, 3);
    c.sittrib = naColunaSint(l.sittrib, 4).trimmed();
    c.natureza = naColunaSint(l.natureza, 5);
    c.tipo = naColunaSint(l.tipo, 1);
    c.classificacao = naColunaSint(l.classificacao, 10);
    c.codigoFornecedor = naColunaSint(l.codigoFornecedor, 22);
    linhasCopia[listaDe(empresa, numero)].push_back(std::move(c));
  }
  void copiarDocumento(DocumentoSint d) {
    for (auto [texto, largura] : {std::pair{&d.numerofabricacao, 20}, {&d.numero, 20}, {&d.cliente, 60}, {&d.placa, 25},
                                  {&d.vendedor, 40}, {&d.tipo, 1}, {&d.empresa, 15}, {&d.nf, 25}, {&d.cupomfiscal, 10},
                                  {&d.serie, 5}, {&d.natureza, 5}, {&d.destinatario, 60}})
      *texto = naColunaSint(*texto, largura);
    for (double* v : {&d.total, &d.importacao, &d.descontototal, &d.acrescimototal}) *v = quatroCasasSint(*v);
    d.linhas = listaDe(d.empresa, d.numero);
    copia.push_back(std::move(d));
  }
  const std::vector<LinhaSint>& linhasDe(const DocumentoSint& d) const { return linhasCopia[d.linhas]; }
  // What a document's row gives under the copy's names (the seller under
  // `vendedor`).
  static DocumentoSint documentoDaLinha(const TLeituraLinhas& q, const char* vendedor) {
    DocumentoSint d;
    d.numero = txtSint(q, "numero");
    d.cliente = txtSint(q, "cliente");
    d.vendedor = txtSint(q, vendedor);
    d.total = numSint(q, "total");
    d.tipo = txtSint(q, "tipo");
    d.empresa = txtSint(q, "empresa");
    d.descontototal = numSint(q, "descontototal");
    d.acrescimototal = numSint(q, "acrescimototal");
    d.nf = txtSint(q, "nf");
    d.serie = txtSint(q, "serie");
    d.natureza = txtSint(q, "natureza");
    return d;
  }

  // The tmp database's work lines that the tax routine reads, written for
  // the documents it computes only.
  bool linhasDeTrabalhoProntas = false;
  QSet<size_t> linhasDeTrabalhoGravadas;
  void gravarLinhasDeTrabalho(const DocumentoSint& d) {
    if (!linhasDeTrabalhoProntas) {
      if (g.PrepararLinhasDeTrabalho) g.PrepararLinhasDeTrabalho();
      linhasDeTrabalhoProntas = true;
    }
    if (linhasDeTrabalhoGravadas.contains(d.linhas)) return;
    linhasDeTrabalhoGravadas.insert(d.linhas);
    InsercaoSint linhas(e.tmp, QStringLiteral("vendadet"), kColunasLinha);
    for (const LinhaSint& l : linhasDe(d)) linhas.Adicionar(valoresLinha(d.numero, d.empresa, l));
    linhas.Descarregar();
  }

  // The authority's answers to the sends of each electronic note
  // (company and number): a note it never authorised is no fiscal document.
  QHash<QPair<QString, QString>, QStringList> autorizacoesNfe() {
    QHash<QPair<QString, QString>, QStringList> r;
    TConsulta d(&e.rede);
    d.SetSQL(QStringLiteral("select empresa,numero,autorizacao from danfe"));
    try {
      d.Open();
    } catch (const ErroBanco&) {
      return r;  // no electronic notes in this installation
    }
    for (; !d.Eof(); d.Next()) r[{d.Fields(0).AsString(), d.Fields(1).AsString()}] << d.Fields(2).AsString();
    return r;
  }

  // --- the coupons, read once by the collection ---------------------------------

  // A coupon of a day: the serial of its printer, its number and its lines
  // [inicio, fim) of `linhasCupom`, kept by numbers (the product and the
  // tax situation as indexes into the texts met).
  struct CupomSint {
    QString serie;
    qint64 coo = 0;
    size_t inicio = 0, fim = 0;
  };
  struct LinhaCupom {
    int produto = 0, situacao = 0;
    double qtde = 0, total = 0;
  };
  std::map<QDate, std::vector<CupomSint>> cuponsPorDia;
  // The printers' manufacturing serials read from their register, by the
  // serial a reduction was stored under (empty: none found): one read per
  // printer, not one per reduction.
  std::map<QString, QString> fabricacaoPorSerie;
  std::vector<LinhaCupom> linhasCupom;
  QStringList codigosCupom, situacoesCupom;
  QHash<QString, int> indiceCodigo, indiceSituacao;
  // Coupons whose rows no work table holds.
  int cuponsFora = 0;

  static int indiceDe(QStringList& textos, QHash<QString, int>& indice, const QString& texto) {
    const auto it = indice.constFind(texto);
    if (it != indice.constEnd()) return *it;
    textos << texto;
    return *indice.insert(texto, int(textos.size()) - 1);
  }
  static bool emBranco(const QString& texto) {
    for (const QChar c : texto)
      if (c != QLatin1Char(' ')) return false;
    return true;
  }
  // Records 60D and 60I need each coupon's lines.
  bool guardarCupons() const { return !op.Nao60 && !(op.Nao60D && op.Nao60I); }

  // Record 60R: a coupon line's quantity and value summed into its product
  // of the period, in the order the products are first met.
  struct Resumo60 {
    QString codigo, aliquota;
    QDate data;
    double qtde = 0, valor = 0, base = 0;
    // Whether the code of the line before (`codigoDoServico`, of the company
    // `empresaDoServico`) is a service that carries ISS: -1 not asked yet.
    int servicoComIss = -1;
    QString codigoDoServico, empresaDoServico;
  };
  std::vector<Resumo60> resumos60;
  QHash<QString, size_t> indiceResumo60, indiceResumo60PorCodigo;
  QHash<QString, QString> codigo60PorSituacao;
  QHash<QString, bool> comIss;

  void somar60R(const QString& empresa, const QDate& dataDoc, const LinhaSint& l) {
    // The code as written finds its summary at once; in either case, the
    // first time.
    auto it = indiceResumo60PorCodigo.constFind(l.codigo);
    if (it == indiceResumo60PorCodigo.constEnd()) {
      const QString chave = l.codigo.toLower();
      auto i = indiceResumo60.constFind(chave);
      if (i == indiceResumo60.constEnd()) {
        i = indiceResumo60.insert(chave, resumos60.size());
        Resumo60& novo = resumos60.emplace_back();
        novo.codigo = l.codigo;
        novo.data = l.data.isValid() ? l.data : dataDoc;
      }
      it = indiceResumo60PorCodigo.insert(l.codigo, *i);
    }
    Resumo60& r = resumos60[*it];
    r.qtde += l.qtde;
    r.valor += l.total;
    // The line's code is worked out only when the product's record takes it.
    if (l.icms > 0) {
      r.base += l.total;
      r.aliquota = codigo60R(empresa, l, r);
    }
    if (r.aliquota.trimmed().isEmpty()) r.aliquota = codigo60R(empresa, l, r);
  }
  // The record-60R code of a coupon line: its situation's, else ISS for a
  // service that carries it, else its rate's. Whether its product is such a
  // service is kept in its summary: the month's lines of a product ask it
  // once, not once each.
  QString codigo60R(const QString& empresa, const LinhaSint& l, Resumo60& r) {
    if (l.sittrib.isEmpty() || l.sittrib.size() == 3) {
      static const QSet<QString> substituicao = {"060", "010", "070", "170", "160", "260", "270", "110", "210"};
      static const QSet<QString> isencao = {"040", "140", "240"};
      if (substituicao.contains(l.sittrib)) return QStringLiteral("F   ");
      if (isencao.contains(l.sittrib)) return QStringLiteral("I   ");
      if (l.sittrib == QLatin1String("041")) return QStringLiteral("N   ");
    }
    const QString empresaDoProduto = op.MultiEmpresa ? empresa : QString();
    if (r.servicoComIss < 0 || r.codigoDoServico != l.codigo || r.empresaDoServico != empresaDoProduto) {
      r.servicoComIss = produto(empresaDoProduto, l.codigo).tipo == QStringLiteral("Serviço") &&
                        temIssMemo(l.codigo, empresa);
      r.codigoDoServico = l.codigo;
      r.empresaDoServico = empresaDoProduto;
    }
    if (r.servicoComIss) return QStringLiteral("ISS ");
    return aliquota(l.icms);
  }
  // A rate's field, worked out once a rate.
  QHash<qint64, QString> aliquotas;
  const QString& aliquota(double icms) {
    const qint64 chave = icms > 0 ? std::llround(icms * 100) : -1;
    auto it = aliquotas.constFind(chave);
    if (it == aliquotas.constEnd()) it = aliquotas.insert(chave, CamposSintegra::Aliquota(icms));
    return *it;
  }
  bool temIssMemo(const QString& codigo, const QString& empresa) {
    const QString chave = (op.MultiEmpresa ? empresa : QString()) + QLatin1Char('|') + codigo;
    const auto it = comIss.constFind(chave);
    if (it != comIss.constEnd()) return *it;
    return *comIss.insert(chave, temIss(codigo, empresa));
  }

  // Record 75: a product as the period's lines describe it.
  struct Produto75 {
    QString descricao, unidade, aliquota = QStringLiteral("0000"), reducao = QStringLiteral("00000"),
                                ipi = QStringLiteral("00000");
    double baseSt = 0;
  };
  // The products of the coupons kept out of the work tables.
  QHash<QString, Produto75> lista75Cupons;

  // A line of a document of kind `tipo` into the list: a product not listed
  // yet comes only from the kinds that describe it.
  // Whether the product is listed.
  bool somar75(QHash<QString, Produto75>& lista, const QString& tipo, const LinhaSint& l) {
    auto it = lista.find(l.codigo);
    if (it == lista.end()) {
      if (tipo.isEmpty() || !QStringLiteral("1852B076A4DU").contains(tipo)) return false;
      it = lista.insert(l.codigo, Produto75());
      it->descricao = l.descricao;
      it->unidade = l.unidade;
      it->aliquota = CamposSintegra::Aliquota(l.icms);
      it->reducao = CamposSintegra::Percentual5(reducaoDaLinha(l));
    }
    // The product's ICMS-ST unit base and its IPI rate.
    if (l.icmsst > 0) it->baseSt = l.precovenda + l.mva * l.precovenda;
    it->ipi = CamposSintegra::Percentual5(l.ipi);
    return true;
  }

  // Connections of the file's own for the streamed reads of the network
  // documents (the network connection stays free for the look-ups made
  // while they are walked), kept open between runs: a run does not pay for
  // their opening. They follow the network connection when it changes.
  enum Fluxo { FluxoDocumentos, FluxoLinhas };
  TConexao& conexaoDeFluxo(Fluxo qual) {
    return ConexaoIrma(
        e.rede, qual == FluxoDocumentos ? QStringLiteral("SintegraDocumentos") : QStringLiteral("SintegraLinhas"));
  }

  // The period's documents of `origem` ("venda", "os") in record-number
  // order, each with its lines of `origem`det (other than "R", by nature
  // descending and record number), the lines a document's number and
  // company name as they are written: one streamed read of the documents and
  // one of the lines, walked together, whatever the period's size. The
  // server orders the lines by their document only, walking the period's
  // documents in that order and each one's lines by its index, so that the
  // first rows come at once; a document's few lines are put in their order
  // here (sorting every line of the period on the server held back its first
  // row until the whole period was read and sorted).
  template <class F>
  void documentosComLinhas(const QString& origem, F&& porDocumento) {
    QStringList colunas;
    for (const QString& c : kColunasLinha) colunas << QStringLiteral("d.") + c;
    TLeituraLinhas linhas(
        conexaoDeFluxo(FluxoLinhas),
        QStringLiteral("select ") + colunas.join(QLatin1Char(',')) +
            QStringLiteral(",d.recno as recnolinha,h.recno as recnodocumento from (select recno,numero,empresa from ") +
            origem + e.filtro + QStringLiteral(") h straight_join ") + origem +
            QStringLiteral("det d on h.numero=d.numero where binary coalesce(h.numero,'')=binary coalesce(d.numero,'') "
                           "and binary coalesce(h.empresa,'')=binary coalesce(d.empresa,'') and "
                           "coalesce(d.tipo,'')<>'R' order by h.recno"),
        TLeituraLinhas::Modo::EmFluxo);
    // The sales by the columns the collection takes (the service orders'
    // table has fewer of them: read whole).
    const QString colunasDocumento =
        origem == QLatin1String("venda") ? colunasVenda + QStringLiteral(",emissao") : QStringLiteral("*");
    TLeituraLinhas q(conexaoDeFluxo(FluxoDocumentos),
                     QStringLiteral("select ") + colunasDocumento + QStringLiteral(" from ") + origem + e.filtro +
                         QStringLiteral(" order by recno"),
                     TLeituraLinhas::Modo::EmFluxo);
    const int recnoDocumento = linhas.Coluna("recnodocumento"), recnoLinha = linhas.Coluna("recnolinha"),
              natureza = linhas.Coluna("natureza");
    const LeitorLinhaSint linha(linhas);
    std::vector<LinhaSint> doDocumento;
    std::vector<OrdemLinhaSint> ordem;
    for (; !q.Eof(); q.Next()) {
      const qint64 recno = q.Inteiro("recno");
      doDocumento.clear();
      ordem.clear();
      while (!linhas.Eof() && linhas.Inteiro(recnoDocumento) < recno) linhas.Next();
      for (; !linhas.Eof() && linhas.Inteiro(recnoDocumento) == recno; linhas.Next()) {
        doDocumento.push_back(linha.Ler());
        ordem.push_back({linhas.IsNull(natureza), linhas.Inteiro(recnoLinha), ordem.size()});
      }
      ordenarLinhas(doDocumento, ordem);
      porDocumento(q, doDocumento);
    }
  }

  void coletarDocumentos(const QString& origem) {
    const bool os = origem == QLatin1String("os");
    const auto autorizacoes = os ? QHash<QPair<QString, QString>, QStringList>() : autorizacoesNfe();
    int lidos = 0;
    documentosComLinhas(origem, [&](const TLeituraLinhas& q, const std::vector<LinhaSint>& itens) {
      progresso(++lidos, 0);
      const QString nf = txtSint(q, "nf"), cupom = txtSint(q, "cupomfiscal");
      if (inteiroSint(nf) <= 0 && inteiroSint(cupom) <= 0) return;
      const QString empresa = txtSint(q, "empresa"), numero = txtSint(q, "numero");
      if (SituacaoNotaNosArquivos(autorizacoes.value({empresa, numero})) == SituacaoNotaArquivo::Fora) {
        g.Memo << QStringLiteral("Doc=%1 Nota fiscal eletrônica não autorizada pela SEFAZ: fora do arquivo !!!")
                      .arg(numero);
        return;
      }
      const QDate data = dataSint(q, "data");
      const bool d1 = txtSint(q, "serie").trimmed() == QLatin1String("D1");
      if (d1) {
        auto it = dias61.find(data);
        if (it == dias61.end()) {
          dias61[data] = {inteiroSint(nf), inteiroSint(nf), numSint(q, "total")};
        } else {
          it->second.inicial = std::min(it->second.inicial, inteiroSint(nf));
          it->second.final_ = std::max(it->second.final_, inteiroSint(nf));
          it->second.total += numSint(q, "total");
        }
      }
      if (os && !((!txtSint(q, "natureza").trimmed().isEmpty() && inteiroSint(nf) > 0) || inteiroSint(cupom) > 0))
        return;
      QDate dia = data;
      const int emissao = q.Coluna("emissao");
      if (cupom.trimmed().isEmpty() && !q.IsNull(emissao) && q.DataHora(emissao).isValid())
        dia = q.DataHora(emissao).date();
      if (!dia.isValid() || dia < op.Inicio || dia > op.Fim) return;
      const QString observacao = txtSint(q, "observacao");
      double total = op.SemServicos ? 0.0 : numSint(q, "total");
      // A coupon's rows are used by records 60 and 75 only: they are
      // taken in here, once, and not copied into the work tables.
      const QString tipo = txtSint(q, "tipo");
      const bool cupomDoc = inteiroSint(cupom) > 0 && tipo.compare(QLatin1String("C"), Qt::CaseInsensitive) != 0 &&
                            tipo.compare(QLatin1String("T"), Qt::CaseInsensitive) != 0;
      const bool soCupom = inteiroSint(cupom) > 0 && emBranco(nf) && !d1 &&
                           txtSint(q, "serie").trimmed().compare(QLatin1String("D1"), Qt::CaseInsensitive) != 0 &&
                           tipo.compare(QLatin1String("T"), Qt::CaseInsensitive) != 0 &&
                           tipo.compare(QLatin1String("S"), Qt::CaseInsensitive) != 0;
      CupomSint* cupomDoDia = nullptr;
      if (cupomDoc && guardarCupons()) {
        std::vector<CupomSint>& doDia = cuponsPorDia[dia];
        doDia.push_back({serieDoDocumento(q), inteiroSint(cupom), linhasCupom.size(), linhasCupom.size()});
        cupomDoDia = &doDia.back();
      }
      if (observacao != QLatin1String("lume")) {
        for (const LinhaSint& lida : itens) {
          if (op.SemServicos && produto(empresa, lida.codigo).tipo == QStringLiteral("Serviço")) continue;
          if (op.SemServicos) total += lida.total;
          const LinhaSint l = comoCopiada(lida);
          if (cupomDoDia) {
            linhasCupom.push_back({indiceDe(codigosCupom, indiceCodigo, l.codigo),
                                   indiceDe(situacoesCupom, indiceSituacao, l.sittrib), l.qtde, l.total});
            cupomDoDia->fim = linhasCupom.size();
          }
          if (cupomDoc && !op.Nao60R) somar60R(empresa, dia, l);
          if (soCupom) {
            if (!op.Nao75) somar75(lista75Cupons, tipo, l);
            continue;
          }
          copiarLinha(numero, empresa, l);
          if (d1) {
            Produto61& p = produtos61[{l.data.isValid() ? l.data : data, l.codigo}];
            p.qtde += l.qtde;
            p.valor += l.total;
            p.base += l.total;
            p.aliquota = l.icms;
          }
        }
      }
      if (soCupom) {
        ++cuponsFora;
        return;
      }
      DocumentoSint d = documentoDaLinha(q, "vendedor");
      d.numerofabricacao = txtSint(q, "numerofabricacao");
      d.placa = txtSint(q, "placa");
      d.data = dia;
      d.total = total;
      d.importacao = numSint(q, "importacao");
      d.cupomfiscal = cupom;
      d.destinatario = txtSint(q, "destinatario");
      d.observacao = observacao;
      copiarDocumento(std::move(d));
    });
  }

  // The fuel movements of the fuel edition (network table `moviment`).
  void coletarCombustivel() {
    {
      TConsulta vazio(&e.rede);
      vazio.SetSQL(QStringLiteral("select recno from moviment limit 1"));
      try {
        vazio.Open();
      } catch (const ErroBanco&) {
        return;  // no fuel table in this installation
      }
      if (vazio.Eof()) return;
    }
    const auto tanque = [&](const QString& nome) {
      TConsulta t(&e.rede);
      t.SetSQL(QStringLiteral("select codigo from tanque where nome=:n limit 1"));
      t.ParamByName(QStringLiteral("n")) = nome;
      t.Open();
      return t.Eof() ? QString() : txtSint(t, "codigo").trimmed();
    };
    const auto completar = [&](LinhaSint& l) {
      const ProdutoSint& p = produto(QString(), l.codigo);
      if (!p.achado) return;
      l.icms = p.icms;
      l.sittrib = p.tributaria.trimmed();
      l.classificacao = p.classificacao;
      l.descricao = p.descricao;
      l.unidade = p.unidade;
    };
    paginasSint(e.rede, QStringLiteral("select * from moviment"), e.filtro, [&](TLeituraLinhas& q) {
      for (; !q.Eof(); q.Next()) {
        const QString nf = txtSint(q, "nf");
        if (nf.trimmed().isEmpty()) continue;
        const QString numero = txtSint(q, "numero"), empresa = txtSint(q, "empresa");
        const QDate data = dataSint(q, "data");
        DocumentoSint doc = documentoDaLinha(q, "funcionario");
        doc.data = data;
        doc.observacao = QStringLiteral("lume");
        copiarDocumento(std::move(doc));
        const QString nomeTanque = txtSint(q, "tanque").trimmed();
        if (!nomeTanque.isEmpty()) {
          LinhaSint l;
          l.codigo = tanque(nomeTanque);
          if (l.codigo.isEmpty()) continue;
          l.precovenda = numSint(q, "precolitro");
          l.qtde = numSint(q, "totallitros");
          l.total = numSint(q, "total");
          l.data = data;
          l.tipo = txtSint(q, "tipo");
          l.natureza = txtSint(q, "natureza");
          completar(l);
          copiarLinha(numero, empresa, comoCopiada(l));
          continue;
        }
        TConsulta d(&e.rede);
        d.SetSQL(QStringLiteral("select * from movdet where numero=:n order by recno"));
        d.ParamByName(QStringLiteral("n")) = numero;
        d.Open();
        for (; !d.Eof(); d.Next()) {
          LinhaSint l;
          l.codigo = tanque(txtSint(d, "tanque"));
          if (l.codigo.isEmpty()) continue;
          l.data = dataSint(d, "data");
          l.natureza = txtSint(q, "natureza");
          l.tipo = QStringLiteral("2");
          l.qtde = numSint(d, "totallitros");
          l.total = numSint(d, "total");
          l.precovenda = l.qtde != 0 ? l.total / l.qtde : 0.0;
          completar(l);
          copiarLinha(numero, empresa, comoCopiada(l));
        }
      }
    });
  }

  // Records 61 and 61R as the collection summed them, each row as its
  // work table kept it.
  struct Linha61 {
    QDate emissao;
    QString inicial, final_;
    double total = 0, base = 0, imposto = 0, isencao = 0, aliquota = 0;
  };
  struct Linha61R {
    QDate emissao;
    QString codigo;
    double qtde = 0, valor = 0, base = 0, aliquota = 0;
  };
  std::vector<Linha61> linhas61;
  std::vector<Linha61R> linhas61R;

  void coletar() {
    etapa(QStringLiteral("Coletando vendas"));
    coletarDocumentos(QStringLiteral("venda"));
    etapa(QStringLiteral("Coletando ordens de serviço"));
    coletarDocumentos(QStringLiteral("os"));
    coletarCombustivel();
    // The "D1" products' sums into their days.
    etapa(QStringLiteral("Sint 60os"));
    for (const auto& [chave, p] : produtos61) {
      const auto dia = dias61.find(chave.first);
      if (dia == dias61.end()) continue;
      if (p.aliquota > 0) {
        dia->second.base += p.base;
        dia->second.aliquota = p.aliquota;
        dia->second.imposto = dia->second.base * p.aliquota / 100;
      } else {
        dia->second.isencao += p.base;
      }
    }
    for (const auto& [dia, d] : dias61)
      linhas61.push_back({dia, naColunaSint(QString::number(d.inicial), 6), naColunaSint(QString::number(d.final_), 6),
                          quatroCasasSint(d.total), quatroCasasSint(d.base), quatroCasasSint(d.imposto),
                          quatroCasasSint(d.isencao), quatroCasasSint(d.aliquota)});
    for (const auto& [chave, p] : produtos61)
      linhas61R.push_back({chave.first, naColunaSint(chave.second, 14), quatroCasasSint(p.qtde), quatroCasasSint(p.valor),
                           quatroCasasSint(p.base), quatroCasasSint(p.aliquota)});
    // In the day's order, and by product code within a day.
    std::stable_sort(linhas61R.begin(), linhas61R.end(), [](const Linha61R& a, const Linha61R& b) {
      return a.emissao != b.emissao ? a.emissao < b.emissao : compararSqlSint(a.codigo, b.codigo) < 0;
    });
  }

  // --- records 50, 51 and 53 ------------------------------------------------------

  // The document's participant, issuer and the memo lines of its checks.
  struct ParticipanteSint {
    QString cnpj, ie, uf, emitente = QStringLiteral("P");
  };

  ParticipanteSint participante50(const DocumentoSint& d) {
    ParticipanteSint r;
    r.cnpj = CamposSintegra::CnpjParticipante(QString());
    r.ie = QString(14, QLatin1Char(' '));
    r.uf = QStringLiteral("  ");
    const QString &tipo = d.tipo, &numero = d.numero, &cliente = d.cliente;
    const bool saida = kTiposSaidaSint.contains(tipo) && !tipo.isEmpty();
    const bool entrada = kTiposEntradaSint.contains(tipo) && !tipo.isEmpty();
    if ((saida && op.NaoSaida50) || (!saida && !entrada)) return r;
    QString tabela = QStringLiteral("cliente");
    if (saida && (tipo == QLatin1String("8") || (tipo == QLatin1String("C") && d.placa.startsWith(QLatin1String("DF")))))
      tabela = QStringLiteral("fornec");
    if (entrada && QStringLiteral("2F4").contains(tipo)) {
      tabela = QStringLiteral("fornec");
      r.emitente = QStringLiteral("T");
    }
    const ParteSint& p = parte(tabela, cliente);
    const QString quem = saida ? QStringLiteral("Cliente") : QStringLiteral("Fornecedor");
    if (!p.achada) {
      g.Memo << QStringLiteral("Doc=%1  %2 não existe = %3 !!!").arg(numero, quem, cliente);
    } else {
      r.uf = p.uf.left(2).leftJustified(2, QLatin1Char(' '));
      r.cnpj = CamposSintegra::CnpjParticipante(inteiroSint(digitosSint(p.cgc)) != 0 ? p.cgc : p.cpf);
      r.ie = CamposSintegra::IeParticipante(p.ie);
    }
    if (d.natureza.trimmed().isEmpty())
      g.Memo << QStringLiteral("Doc=%1 Natureza da Operação não pode ficar em Branco !!!").arg(numero);
    if (p.achada) {
      if (digitosSint(p.cgc).isEmpty() && digitosSint(p.cpf).isEmpty())
        g.Memo << (saida ? QStringLiteral("Doc=%1 Cliente=%2 sem CPF ou CNPJ !!!")
                         : QStringLiteral("Doc=%1 Fornecedor=%2 sem CNPJ !!!"))
                      .arg(numero, p.fantasia);
      else if (!digitosSint(p.cgc).isEmpty() && digitosSint(p.ie).isEmpty())
        g.Memo << QStringLiteral("Doc=%1 %2=%3 com CNPJ e sem Inscrição Estadual !!!").arg(numero, quem, p.fantasia);
    }
    return r;
  }

  // The groups of one document (CFOP and rate), its discount and surcharge
  // shared among them in centavos in proportion to their values, the last
  // taking the rest, so the record-50 lines add up to the document.
  bool agrupar(const DocumentoSint& d, const std::vector<LinhaSint>& linhas, const ParticipanteSint& parte) {
    const QString &tipo = d.tipo, &empresa = d.empresa;
    TotaisIcms totais;
    bool temSt = false;
    for (const LinhaSint& l : linhas) temSt = temSt || l.icmsst > 0;
    if (temSt && g.CalcularIcms) {
      gravarLinhasDeTrabalho(d);
      totais = g.CalcularIcms(QStringLiteral("vendadet"), d.cliente, empresa, d.numero, d.acrescimototal, d.importacao,
                              e.tmp);
      if (!totais.Calculado) return false;
    }
    std::vector<GrupoSint> grupos;
    for (const LinhaSint& l : linhas) {
      if (op.NaoSaida50 && (l.tipo == QLatin1String("1") || QStringLiteral("5DAC680").contains(tipo)) && !tipo.isEmpty())
        continue;
      double base = 0, icms = 0, isento = 0, outras = 0;
      QString aliquota = QStringLiteral("0000"), aliquotaSub = QStringLiteral("0000");
      if (l.icmsst > 0) aliquotaSub = CamposSintegra::Aliquota(l.icmsst);
      if (l.icms > 0) {
        aliquota = this->aliquota(l.icms);
        base = baseIcms(l, produto(empresa, l.codigo), true);
        icms = l.icms * base / 100;
      } else if (l.sittrib == QLatin1String("090") || l.sittrib == QLatin1String("060")) {
        outras = l.total;
      } else if (l.icmsst == 0) {
        isento = l.total;
      }
      const QString cfop = CamposSintegra::Cfop(digitosSint(l.natureza).isEmpty() ? d.natureza : l.natureza);
      auto grupo = std::find_if(grupos.begin(), grupos.end(),
                                [&](const GrupoSint& x) { return x.cfop == cfop && x.aliquota == aliquota; });
      if (grupo == grupos.end()) {
        GrupoSint n;
        n.cfop = cfop;
        n.aliquota = aliquota;
        n.aliquotaSub = aliquotaSub;
        n.codigo = l.codigo;
        n.descricao = l.descricao;
        n.sittrib = l.sittrib;
        grupos.push_back(n);
        grupo = grupos.end() - 1;
      }
      GrupoSint& gr = *grupo;
      if (l.vlipi > 0) gr.ipi += l.vlipi;
      if (l.icmsst > 0) {
        gr.total += -l.qtde * l.vldesconto + l.qtde * l.vlacrescimo + l.vlipi +
                    l.qtde * (l.precovenda + l.icmsst / 100 * (l.precovenda + l.mva * l.precovenda));
        gr.baseSt = totais.BaseIcmsSt;
        gr.icmsSt = totais.ValorIcmsSt;
        gr.temSt = true;
      } else {
        gr.total += l.vlipi + l.total;
      }
      gr.base += base;
      gr.icms += icms;
      gr.isento += isento;
      gr.outras += outras;
    }
    if (grupos.empty()) return true;
    repartir(grupos, d.descontototal, &GrupoSint::desconto);
    repartir(grupos, d.acrescimototal, &GrupoSint::acrescimo);
    if (!d.data.isValid()) return true;
    for (const GrupoSint& gr : grupos) gravarGrupo(d, gr, parte);
    return true;
  }

  static void repartir(std::vector<GrupoSint>& grupos, double valor, double GrupoSint::*campo) {
    const qint64 centavos = std::llround(valor * 100);
    double soma = 0;
    for (const GrupoSint& gr : grupos) soma += std::fabs(gr.total);
    qint64 dado = 0;
    for (size_t i = 0; i < grupos.size(); ++i) {
      qint64 parte = 0;
      if (i + 1 == grupos.size()) parte = centavos - dado;
      else if (soma > 0) parte = std::llround(double(centavos) * std::fabs(grupos[i].total) / soma);
      dado += parte;
      grupos[i].*campo = double(parte) / 100;
    }
  }

  // A record-50 group of the period: one invoice, participant, CFOP and
  // rate, as its work-table row kept it.
  struct Grupo50 {
    QString tipomovimento, cliente, empresa, cgc, ie, modelo, serie, sittrib, uf, nf, natureza, nome, codigo, descricao,
        tipo, aliquota, aliquotaSub, numero;
    QDate data;
    double acrescimo = 0, importacao = 0, totalvenda = 0, vn = 0, baseicms = 0, icms = 0, isento = 0, precocompra = 0,
           baseSt = 0, icmsSt = 0;
  };
  std::vector<Grupo50> grupos50;
  // The groups by invoice, participant, CFOP and rate.
  QHash<QString, size_t> indiceGrupos50;
  static QString chaveGrupo(const QString& nf, const QString& cgc, const QString& cfop, const QString& aliquota) {
    return nf + QLatin1Char('|') + cgc + QLatin1Char('|') + cfop + QLatin1Char('|') + aliquota;
  }

  // The groups of a run of documents wait here, summed among themselves,
  // then join the period's: summed into the group of the same invoice,
  // participant, CFOP and rate, or appended.
  struct GrupoPendente {
    QString chave;
    Grupo50 grupo;  // its values as summed, before they are kept
    bool temSt = false;
  };
  std::vector<GrupoPendente> pendentes;

  void gravarGrupo(const DocumentoSint& d, const GrupoSint& gr, const ParticipanteSint& parte) {
    GrupoPendente p;
    p.chave = chaveGrupo(d.nf, parte.cnpj, gr.cfop, gr.aliquota);
    p.temSt = gr.temSt;
    Grupo50& n = p.grupo;
    n.tipomovimento = d.tipo;
    n.cliente = d.cliente;
    n.empresa = d.empresa;
    n.cgc = parte.cnpj;
    n.ie = parte.ie;
    n.data = d.data;
    n.modelo = modelo(gr.sittrib, d.nf);
    n.importacao = d.importacao;
    n.serie = d.serie;
    n.sittrib = gr.sittrib;
    n.uf = parte.uf;
    n.nf = d.nf;
    n.natureza = gr.cfop;
    n.nome = parte.emitente;
    n.codigo = gr.codigo;
    n.descricao = gr.descricao;
    n.tipo = d.tipo == QLatin1String("C") ? QStringLiteral("S") : QStringLiteral("N");
    n.aliquota = gr.aliquota;
    n.aliquotaSub = gr.aliquotaSub;
    n.numero = d.numero;
    n.vn = gr.ipi;
    n.totalvenda = gr.total - gr.desconto;
    n.acrescimo = gr.acrescimo;
    n.baseicms = gr.base;
    n.icms = gr.icms;
    n.isento = gr.isento;
    n.precocompra = gr.outras;
    n.baseSt = gr.baseSt;
    n.icmsSt = gr.icmsSt;
    pendentes.push_back(std::move(p));
    if (pendentes.size() >= 500) gravarPendentes();
  }

  static constexpr double Grupo50::*kSomados50[] = {&Grupo50::vn,      &Grupo50::totalvenda, &Grupo50::acrescimo,
                                                    &Grupo50::baseicms, &Grupo50::icms,       &Grupo50::isento,
                                                    &Grupo50::precocompra};

  void gravarPendentes() {
    if (pendentes.empty()) return;
    // The run's own groups first.
    std::vector<GrupoPendente> unidos;
    QHash<QString, size_t> indice;
    for (GrupoPendente& p : pendentes) {
      const auto it = indice.constFind(p.chave);
      if (it == indice.constEnd()) {
        indice.insert(p.chave, unidos.size());
        unidos.push_back(std::move(p));
        continue;
      }
      GrupoPendente& u = unidos[*it];
      for (double Grupo50::*v : kSomados50) u.grupo.*v += p.grupo.*v;
      if (p.temSt) {
        u.temSt = true;
        u.grupo.baseSt = p.grupo.baseSt;
        u.grupo.icmsSt = p.grupo.icmsSt;
      }
    }
    pendentes.clear();
    // Then those of earlier runs; the run's new groups join the index after
    // it, as each run met only the groups kept before it.
    std::vector<std::pair<QString, size_t>> novos;
    for (GrupoPendente& u : unidos) {
      const auto it = indiceGrupos50.constFind(u.chave);
      if (it != indiceGrupos50.constEnd()) {
        Grupo50& k = grupos50[*it];
        for (double Grupo50::*v : kSomados50) k.*v = somadoSint(k.*v, u.grupo.*v);
        if (u.temSt) {
          k.baseSt = quatroCasasSint(u.grupo.baseSt);
          k.icmsSt = quatroCasasSint(u.grupo.icmsSt);
        }
        continue;
      }
      Grupo50 k = std::move(u.grupo);
      for (auto [texto, largura] :
           {std::pair{&k.tipomovimento, 1}, {&k.cliente, 60}, {&k.empresa, 15}, {&k.cgc, 30}, {&k.ie, 30},
            {&k.modelo, 2}, {&k.serie, 60}, {&k.sittrib, 4}, {&k.uf, 2}, {&k.nf, 25}, {&k.natureza, 15},
            {&k.nome, 60}, {&k.codigo, 11}, {&k.descricao, 70}, {&k.tipo, 10}, {&k.aliquota, 10},
            {&k.aliquotaSub, 10}, {&k.numero, 20}})
        *texto = naColunaSint(*texto, largura);
      for (double Grupo50::*v : kSomados50) k.*v = quatroCasasSint(k.*v);
      for (double Grupo50::*v : {&Grupo50::importacao, &Grupo50::baseSt, &Grupo50::icmsSt}) k.*v = quatroCasasSint(k.*v);
      novos.emplace_back(chaveGrupo(k.nf, k.cgc, k.natureza, k.aliquota), grupos50.size());
      grupos50.push_back(std::move(k));
    }
    for (const auto& [chave, i] : novos) indiceGrupos50.insert(chave, i);
  }

  bool registro50() {
    etapa(QStringLiteral("Tipo 50 "));
    int n = 0;
    std::vector<LinhaSint> linhas;
    for (const DocumentoSint& d : copia) {
      if (vazioSqlSint(d.nf) || igualSqlSint(d.serie, "D1") || igualSqlSint(d.tipo, "S") || igualSqlSint(d.tipo, "T"))
        continue;
      progresso(++n, 0);
      if (d.serie.trimmed() == QLatin1String("D1") || d.nf.trimmed().isEmpty()) continue;
      // The lines by nature, the highest first, each nature's in the order
      // they were met.
      linhas = linhasDe(d);
      std::stable_sort(linhas.begin(), linhas.end(), [](const LinhaSint& a, const LinhaSint& b) {
        return compararSqlSint(a.natureza, b.natureza) > 0;
      });
      if (!agrupar(d, linhas, participante50(d))) return false;
    }
    gravarPendentes();

    etapa(QStringLiteral("Tipo 50 B"));
    ajustarGrupos();

    etapa(QStringLiteral("Tipo 50 C"));
    // The same walk of the groups gives records 51 and 53, written after
    // the last 50.
    for (const Grupo50* m : gruposPorCodigo()) {
      if (!op.Nao51 && (m->vn > 0 || m->nf.startsWith(QLatin1String("US")))) linhas51 << linha51(*m);
      if (!op.Nao53 && m->baseSt > 0) linhas53 << linha53(*m);
      const double contabil = m->totalvenda + m->acrescimo;
      escrever(QStringLiteral("50"),
               QStringLiteral("50") + m->cgc + CamposSintegra::Livre(m->ie.trimmed(), 14) + CamposSintegra::Data(m->data) +
                   CamposSintegra::Livre(m->uf, 2) + CamposSintegra::Zeros(m->modelo, 2) + CamposSintegra::Serie(m->serie) +
                   CamposSintegra::NumeroDocumento(m->nf) + CamposSintegra::Livre(m->natureza, 4) +
                   CamposSintegra::Livre(m->nome, 1) + CamposSintegra::Valor(contabil, 13) +
                   CamposSintegra::Valor(m->baseicms, 13) + CamposSintegra::Valor(m->icms, 13) +
                   CamposSintegra::Valor(m->isento, 13) +
                   CamposSintegra::Valor(op.SimplesNacional ? contabil : m->acrescimo + m->precocompra, 13) +
                   CamposSintegra::Livre(m->aliquota, 4) + CamposSintegra::Livre(m->tipo, 1));
    }
    return true;
  }

  // The groups by product code, each code's in the order they were kept.
  std::vector<Grupo50*> gruposPorCodigo() {
    std::vector<Grupo50*> r;
    r.reserve(grupos50.size());
    for (Grupo50& m : grupos50) r.push_back(&m);
    std::stable_sort(r.begin(), r.end(),
                     [](const Grupo50* a, const Grupo50* b) { return compararSqlSint(a->codigo, b->codigo) < 0; });
    return r;
  }

  // Purchases whose value came to nothing take the document's ICMS-ST;
  // products taxed on output only lose their ICMS.
  void ajustarGrupos() {
    for (Grupo50* m : gruposPorCodigo()) {
      const QString &numero = m->numero, &empresa = m->empresa;
      if (numero.isEmpty()) continue;
      const QString& tipo = m->tipomovimento;
      // The values set, in the order they are set.
      std::vector<std::pair<double Grupo50::*, double>> valores;
      if ((tipo == QLatin1String("2") || tipo == QLatin1String("4") || tipo == QLatin1String("F")) &&
          m->totalvenda == 0 && g.CalcularIcms) {
        TConsulta v(&e.rede);
        v.SetSQL(QStringLiteral("select acrescimototal,descontototal,cliente,importacao from venda where empresa=:e and "
                                "numero=:n limit 1"));
        v.ParamByName(QStringLiteral("e")) = empresa;
        v.ParamByName(QStringLiteral("n")) = numero;
        v.Open();
        TConsulta s(&e.rede);
        s.SetSQL(QStringLiteral("select coalesce(sum(total),0),coalesce(sum(vlipi),0) from vendadet where empresa=:e "
                                "and numero=:n and coalesce(tipo,'')<>'R'"));
        s.ParamByName(QStringLiteral("e")) = empresa;
        s.ParamByName(QStringLiteral("n")) = numero;
        s.Open();
        const double acrescimo = numSint(v, "acrescimototal"), desconto = numSint(v, "descontototal");
        const double total = s.Fields(0).AsFloat(), ipi = s.Fields(1).AsFloat();
        const TotaisIcms t = g.CalcularIcms(QStringLiteral("vendadet"), txtSint(v, "cliente"), empresa, numero,
                                            acrescimo, numSint(v, "importacao"), e.rede);
        if (t.ValorIcmsSt > 0) {
          if (op.EmpresasIcmsRetido.contains(empresa)) {
            valores.emplace_back(&Grupo50::totalvenda, acrescimo + total + ipi + t.ValorIcmsSt - t.ValorIcms - desconto);
            valores.emplace_back(&Grupo50::baseicms, t.ValorIcmsSt);
          } else {
            valores.emplace_back(&Grupo50::baseSt, t.BaseIcmsSt);
            valores.emplace_back(&Grupo50::totalvenda, acrescimo + total + t.ValorIcmsSt + ipi - desconto);
            if (QStringLiteral("010,060,070,110,160,170,210,260,270").split(QLatin1Char(',')).contains(m->sittrib))
              valores.emplace_back(&Grupo50::icms, 0.0);
          }
        }
      }
      if (produto(empresa, m->codigo).apenasSaida == QLatin1String("T")) {
        valores.emplace_back(&Grupo50::icms, 0.0);
        valores.emplace_back(&Grupo50::baseicms, 0.0);
      }
      for (const auto& [campo, valor] : valores) m->*campo = quatroCasasSint(valor);
    }
  }

  // The lines of records 51 and 53, from the walk of record 50's groups.
  QStringList linhas51, linhas53;

  QString linha51(const Grupo50& m) const {
    return QStringLiteral("51") + m.cgc + CamposSintegra::Livre(m.ie.trimmed(), 14) + CamposSintegra::Data(m.data) +
           CamposSintegra::Livre(m.uf, 2) + CamposSintegra::Serie(m.serie) + CamposSintegra::NumeroDocumento(m.nf) +
           CamposSintegra::Livre(m.natureza, 4) + CamposSintegra::Valor(m.totalvenda, 13) +
           CamposSintegra::Valor(m.vn, 13) + CamposSintegra::Zeros(0, 13) + CamposSintegra::Zeros(0, 13) +
           QString(20, QLatin1Char(' ')) + CamposSintegra::Livre(m.tipo, 1);
  }

  QString linha53(const Grupo50& m) const {
    return QStringLiteral("53") + m.cgc + CamposSintegra::Livre(m.ie.trimmed(), 14) + CamposSintegra::Data(m.data) +
           CamposSintegra::Livre(m.uf, 2) + CamposSintegra::Zeros(m.modelo, 2) + CamposSintegra::Serie(m.serie) +
           CamposSintegra::NumeroDocumento(m.nf) + CamposSintegra::Livre(m.natureza, 4) + QStringLiteral("P") +
           CamposSintegra::Valor(m.baseSt, 13) + CamposSintegra::Valor(m.icmsSt, 13) + CamposSintegra::Zeros(0, 13) +
           CamposSintegra::Livre(m.tipo, 1) + QStringLiteral(" ") + QString(29, QLatin1Char(' '));
  }
  void registro51() {
    etapa(QStringLiteral("Tipo 51 os"));
    for (const QString& l : linhas51) escrever(QStringLiteral("51"), l);
  }

  void registro53() {
    etapa(QStringLiteral("Tipo 53 os"));
    for (const QString& l : linhas53) escrever(QStringLiteral("53"), l);
  }

  // --- record 54 --------------------------------------------------------------------

  QString cnpjDe(const ParteSint& p) const {
    if (!p.achada || p.uf == QLatin1String("EX")) return CamposSintegra::CnpjParticipante(QString());
    return CamposSintegra::CnpjParticipante(inteiroSint(digitosSint(p.cgc)) != 0 ? p.cgc : p.cpf);
  }

  void registro54() {
    etapa(QStringLiteral("Tipo 54"));
    // Documents in type, number and invoice order; the item number restarts
    // with each document.
    std::vector<const DocumentoSint*> documentos;
    for (const DocumentoSint& d : copia)
      if (!vazioSqlSint(d.nf) && !igualSqlSint(d.serie, "D1")) documentos.push_back(&d);
    std::stable_sort(documentos.begin(), documentos.end(), [](const DocumentoSint* a, const DocumentoSint* b) {
      int c = compararSqlSint(a->tipo, b->tipo);
      if (c == 0) c = compararSqlSint(a->numero, b->numero);
      if (c == 0) c = compararSqlSint(a->nf, b->nf);
      return c < 0;
    });
    QString lembrado;
    int item = 0;
    for (const DocumentoSint* doc : documentos) {
          const DocumentoSint& docs = *doc;
          const QString &numero = docs.numero, &empresa = docs.empresa, &tipo = docs.tipo;
          if (numero != lembrado) {
            lembrado = numero;
            item = 0;
          }
          if (tipo.isEmpty() || !QStringLiteral("15D82B7A604U").contains(tipo)) continue;
          const QString cnpj =
              cnpjDe(parte(QStringLiteral("28F4").contains(tipo) ? QStringLiteral("fornec") : QStringLiteral("cliente"),
                           docs.cliente));
          const QString& nf = docs.nf;
          for (const LinhaSint& l : linhasDe(docs)) {
            double base = 0;
            if (l.icms > 0) {
              const ProdutoSint& p = produto(empresa, l.codigo);
              base = baseIcms(l, p, false);
              if (p.baseFixa <= 0 && !l.sittrib.isEmpty()) {
                if (op.EmpresasIcmsRetido.contains(empresa)) {
                  if (QStringLiteral("010,110,210,030,130,230,060,160,260,070,170,270")
                          .split(QLatin1Char(','))
                          .contains(l.sittrib))
                    base = 0;
                } else if (p.apenasSaida == QLatin1String("T")) {
                  base = 0;
                }
              }
            }
            ++item;
            const QString cfop =
                CamposSintegra::Cfop(digitosSint(l.natureza).isEmpty() ? docs.natureza : l.natureza);
            const QString cst = QString::number(inteiroSint(l.sittrib)).rightJustified(3, QLatin1Char('0')).left(3);
            escrever(QStringLiteral("54"),
                     QStringLiteral("54") + cnpj + modelo(l.sittrib, nf) + CamposSintegra::Serie(docs.serie) +
                         CamposSintegra::NumeroDocumento(nf) + cfop + cst + CamposSintegra::Zeros(item, 3) +
                         codigoProduto(l.codigo) + CamposSintegra::Valor(l.qtde, 11, 3) +
                         CamposSintegra::Valor(l.total, 12) + CamposSintegra::Valor(l.vldesconto, 12) +
                         CamposSintegra::Valor(base, 12) +
                         CamposSintegra::Valor(l.icmsst > 0 ? l.precovenda + l.precovenda * l.mva : 0.0, 12) +
                         CamposSintegra::Valor(l.vlipi, 12) + aliquota(l.icms));
          }
    }
  }

  // --- records 60 and 61 ------------------------------------------------------------

  // The serial of the printer a document was sold on: its column, else the
  // text in brackets of its remarks.
  static QString serieDoDocumento(const TLeituraLinhas& q) {
    const QString f = txtSint(q, "numerofabricacao").trimmed();
    if (!f.isEmpty()) return f;
    const QString obs = txtSint(q, "observacao");
    const int a = int(obs.indexOf(QLatin1Char('[')));
    if (a < 0) return QString();
    const QString resto = obs.mid(a + 1, 50);
    const int b = int(resto.indexOf(QLatin1Char(']')));
    return b < 0 ? QString() : resto.left(b).trimmed();
  }

  // The printer's code of a tax situation and the rate of its ICMS.
  std::pair<QString, double> codigoImpressora(const QString& sittrib) const {
    const TributoSint* t = tributo(sittrib);
    if (t && t->icms > 0) return {CamposSintegra::Aliquota(t->icms), t->icms};
    if (t && !t->codigoFiscal.isEmpty())
      return {t->codigoFiscal == QLatin1String("FF") ? QStringLiteral("F   ") : CamposSintegra::Livre(t->codigoFiscal, 4), 0.0};
    return {QStringLiteral("I   "), 0.0};
  }

  void registro60() {
    etapa(QStringLiteral("Tipo 60"));
    if (!op.Nao60) {
      TLeituraLinhas z(e.rede, QStringLiteral("select * from sint60a where datamovimento>=") + LiteralSql(op.Inicio) +
                                   QStringLiteral(" and datamovimento<=") + LiteralSql(op.Fim) +
                                   (op.MultiEmpresa ? QStringLiteral(" and empresa=") + TextoSql(op.Empresa) : QString()) +
                                   QStringLiteral(" order by datamovimento,numeroserie,recno"));
      int n = 0;
      for (; !z.Eof(); z.Next()) {
        progresso(++n, z.RecordCount());
        reducao(z);
      }
    }
    if (!op.Nao60R) registro60R();
  }

  // The printer's manufacturing serial of a reduction: its own column, else
  // the printer's register, else the serial it was stored under.
  QString serieDeFabricacao(const TLeituraLinhas& z) {
    const QString numeroSerie = txtSint(z, "numeroserie").trimmed();
    QString fabricacao = txtSint(z, "numerofabricacao").trimmed();
    if (fabricacao.isEmpty()) {
      const auto lida = fabricacaoPorSerie.find(numeroSerie);
      if (lida != fabricacaoPorSerie.end()) return lida->second.isEmpty() ? numeroSerie : lida->second;
      TConsulta i(&e.rede);
      i.SetSQL(QStringLiteral("select numerofabricacao from impfiscal where numeroserie=:s limit 1"));
      i.ParamByName(QStringLiteral("s")) = numeroSerie;
      try {
        i.Open();
        if (!i.Eof()) fabricacao = i.Fields(0).AsString().trimmed();
      } catch (const ErroBanco&) {
        // no printer register in this installation
      }
      fabricacaoPorSerie[numeroSerie] = fabricacao;
    }
    return fabricacao.isEmpty() ? numeroSerie : fabricacao;
  }

  void reducao(const TLeituraLinhas& z) {
    const QDate dia = dataSint(z, "datamovimento");
    const QString numeroSerie = txtSint(z, "numeroserie").trimmed();
    const QString serie = serieDeFabricacao(z);
    const QString cabeca = CamposSintegra::Data(dia) + CamposSintegra::Livre(serie, 20);
    escrever(QStringLiteral("60"),
             QStringLiteral("60M") + cabeca + CamposSintegra::Zeros(txtSint(z, "numerosequencial"), 3) + QStringLiteral("2D") +
                 CamposSintegra::Zeros(txtSint(z, "primeirocupom"), 6) + CamposSintegra::Zeros(txtSint(z, "ultimocupom"), 6) +
                 CamposSintegra::Zeros(txtSint(z, "contadorz"), 6) + CamposSintegra::Zeros(txtSint(z, "contadorreinicio"), 3) +
                 CamposSintegra::Valor(numSint(z, "vendabruta"), 16) + CamposSintegra::Valor(numSint(z, "totalizadorgeral"), 16) +
                 QString(37, QLatin1Char(' ')));
    static const std::pair<const char*, const char*> kTotalizadores[] = {
        {"imp5", "0500"},   {"imp7", "0700"},    {"imp12", "1200"},          {"imp13", "1300"},
        {"imp17", "1700"},  {"imp18", "1800"},   {"imp19", "1900"},          {"imp25", "2500"},
        {"imp27", "2700"},  {"impsubs", "F   "}, {"impisento", "I   "},      {"impnaoincidente", "N   "},
        {"impdesconto", "DESC"}, {"impiss", "ISS "}, {"impcancelamento", "CANC"}};
    for (const auto& [coluna, codigo] : kTotalizadores) {
      const double v = numSint(z, coluna);
      if (v > 0)
        escrever(QStringLiteral("60"), QStringLiteral("60A") + cabeca + QLatin1String(codigo) + CamposSintegra::Valor(v, 12) +
                                           QString(79, QLatin1Char(' ')));
    }
    if (op.Nao60D && op.Nao60I) return;
    // The day's coupons of this printer, matched by its serial.
    const auto doDia = cuponsPorDia.find(dia);
    if (doDia == cuponsPorDia.end()) return;
    std::vector<const CupomSint*> cupons;
    for (const CupomSint& c : doDia->second)
      if (!c.serie.isEmpty() && (c.serie == serie || c.serie == numeroSerie)) cupons.push_back(&c);
    if (cupons.empty()) return;
    // The day's printer and each line, built as the bytes written.
    const QByteArray cabecaLinha = (CamposSintegra::Data(dia) + CamposSintegra::Livre(serie, 20)).toLatin1();
    const QString tipo60 = QStringLiteral("60");
    QByteArray bytes;
    if (!op.Nao60D)
      for (const CupomSint* c : cupons)
        for (size_t i = c->inicio; i < c->fim; ++i) {
          const LinhaCupom& l = linhasCupom[i];
          const CodigoImpressora& codigo = codigoImpressora(l.situacao);
          LinhaBytesSint b(bytes);
          b << "60D" << cabecaLinha << codigoCupom(l.produto);
          b.Valor(l.qtde, 13, 3).Valor(l.total, 16).Valor(l.total, 16) << codigo.bytes;
          b.Valor(l.total * codigo.aliquota / 100, 13).Espacos(19);
          escrever(tipo60, "60D", b, bytes);
        }
    if (!op.Nao60I)
      for (const CupomSint* c : cupons) {
        int item = 0;
        for (size_t i = c->inicio; i < c->fim; ++i) {
          const LinhaCupom& l = linhasCupom[i];
          const CodigoImpressora& codigo = codigoImpressora(l.situacao);
          LinhaBytesSint b(bytes);
          b << "60I" << cabecaLinha << "2D";
          b.Zeros(c->coo, 6).Zeros(++item, 3) << codigoCupom(l.produto);
          b.Valor(l.qtde, 13, 3).Valor(l.total, 13).Valor(l.total, 12) << codigo.bytes;
          b.Valor(l.total * codigo.aliquota / 100, 12).Espacos(16);
          escrever(tipo60, "60I", b, bytes);
        }
      }
  }

  // The file's code of a coupon line's product, worked out once a product.
  QHash<int, QByteArray> codigosCupomNoArquivo;
  const QByteArray& codigoCupom(int produto) {
    auto it = codigosCupomNoArquivo.find(produto);
    if (it == codigosCupomNoArquivo.end())
      it = codigosCupomNoArquivo.insert(produto, codigoProduto(codigosCupom[produto]).toLatin1());
    return *it;
  }
  // The printer's code of a tax situation and its rate, once a situation.
  struct CodigoImpressora {
    QByteArray bytes;
    double aliquota = 0;
  };
  QHash<int, CodigoImpressora> codigosImpressora;
  const CodigoImpressora& codigoImpressora(int situacao) {
    auto it = codigosImpressora.find(situacao);
    if (it == codigosImpressora.end()) {
      const auto [codigo, aliquota] = codigoImpressora(situacoesCupom[situacao]);
      it = codigosImpressora.insert(situacao, {codigo.toLatin1(), aliquota});
    }
    return *it;
  }

  // A service product whose sold lines carry ISS.
  bool temIss(const QString& codigo, const QString& empresa) {
    TConsulta q(&e.rede);
    q.SetSQL(QStringLiteral("select iss from vendadet where codigo=:c") +
             (op.MultiEmpresa ? QStringLiteral(" and empresa=:e") : QString()) + QStringLiteral(" limit 1"));
    q.ParamByName(QStringLiteral("c")) = codigo;
    if (op.MultiEmpresa) q.ParamByName(QStringLiteral("e")) = empresa;
    q.Open();
    return !q.Eof() && numSint(q, "iss") > 0;
  }

  // Summed while the coupons were collected.
  void registro60R() {
    for (const Resumo60& r : resumos60)
      escrever(QStringLiteral("60"), QStringLiteral("60R") + r.data.toString(QStringLiteral("MMyyyy")) +
                                         codigoProduto(r.codigo) + CamposSintegra::Valor(r.qtde, 13, 3) + CamposSintegra::Valor(r.valor, 16) +
                                         CamposSintegra::Valor(r.base, 16) + CamposSintegra::Livre(r.aliquota.trimmed(), 4) +
                                         QString(54, QLatin1Char(' ')));
  }

  void registro61() {
    etapa(QStringLiteral("Tipo 61"));
    for (const Linha61& d : linhas61)
      escrever(QStringLiteral("61"), QStringLiteral("61") + QString(28, QLatin1Char(' ')) + CamposSintegra::Data(d.emissao) +
                                         QStringLiteral("02D    ") + CamposSintegra::Zeros(d.inicial, 6) +
                                         CamposSintegra::Zeros(d.final_, 6) + CamposSintegra::Valor(d.total, 13) +
                                         CamposSintegra::Valor(d.base, 13) + CamposSintegra::Valor(d.imposto, 12) +
                                         CamposSintegra::Valor(d.isencao, 13) + CamposSintegra::Valor(0.0, 13) +
                                         CamposSintegra::Aliquota(d.aliquota) + QStringLiteral(" "));
    for (const Linha61R& p : linhas61R)
      escrever(QStringLiteral("61"), QStringLiteral("61R") + p.emissao.toString(QStringLiteral("MMyyyy")) +
                                         codigoProduto(p.codigo) + CamposSintegra::Valor(p.qtde, 13, 3) +
                                         CamposSintegra::Valor(p.valor, 16) + CamposSintegra::Valor(p.base, 16) +
                                         CamposSintegra::Aliquota(p.aliquota) + QString(54, QLatin1Char(' ')));
  }

  // --- records 70, 71 and 74 -----------------------------------------------------

  // The copy's documents that `escolhido` takes, in the order they were
  // met, each with its lines.
  template <class P, class F>
  void documentosCopia(P&& escolhido, F&& porDocumento) {
    for (const DocumentoSint& d : copia)
      if (escolhido(d)) porDocumento(d, linhasDe(d));
  }

  struct Parte70 {
    QString cnpj, ie, uf;
  };
  Parte70 parte70(const QString& tabela, const QString& fantasia) {
    const ParteSint& p = parte(tabela, fantasia);
    if (!p.achada) return {CamposSintegra::CnpjParticipante(QString()), QString(14, QLatin1Char(' ')), QStringLiteral("  ")};
    const QString ie = p.ie.toUpper().contains(QLatin1String("ISENTO")) ? p.ie.trimmed() : digitosSint(p.ie);
    return {CamposSintegra::CnpjParticipante(digitosSint(p.cgc).isEmpty() ? p.cpf : p.cgc), CamposSintegra::Livre(ie, 14),
            CamposSintegra::Livre(p.uf, 2)};
  }
  Parte70 propria() const {
    return {CamposSintegra::CnpjParticipante(g.Empresa.Cnpj), CamposSintegra::Livre(CamposSintegra::IeEmpresa(g.Empresa.Inscricao).trimmed(), 14),
            CamposSintegra::Livre(g.Empresa.Uf.trimmed().toUpper(), 2)};
  }

  // Freight documents ("S", with an invoice) always; transport documents
  // ("T") unless switched off.
  void registro70() {
    etapa(QStringLiteral("Tipo 70"));
    registro70(true);
    if (!op.Nao70) registro70(false);
  }
  void registro70(bool frete) {
    documentosCopia(
        [frete](const DocumentoSint& d) {
          return frete ? igualSqlSint(d.tipo, "S") && !vazioSqlSint(d.nf) : igualSqlSint(d.tipo, "T");
        },
        [&](const DocumentoSint& q, const std::vector<LinhaSint>& linhas) {
          const QString tipo = q.tipo;
          const bool s = frete && tipo == QLatin1String("S") && !q.nf.trimmed().isEmpty();
          const bool t = !frete && tipo == QLatin1String("T");
          if (!s && !t) return;
          const Parte70 p = parte70(s ? QStringLiteral("fornec") : QStringLiteral("cliente"), q.cliente);
          double base = 0, icms = 0, isento = 0, outras = 0;
          const QString natureza = q.natureza;
          for (const LinhaSint& l : linhas) {
            if (l.icms > 0) {
              base += l.total;
              icms += l.total * l.icms / 100;
            } else if (!natureza.isEmpty() && QStringLiteral("123").contains(natureza.left(1)) &&
                       l.sittrib == QLatin1String("090")) {
              outras += l.total;
            } else {
              isento += l.total;
            }
          }
          const QString documento =
              s ? QStringLiteral("07") + CamposSintegra::Serie(q.serie) + CamposSintegra::Zeros(digitosSint(q.nf.right(6)), 6)
                : CamposSintegra::Livre(QString(q.placa).remove(QLatin1Char('/')).trimmed(), 11);
          const QString frete = s ? q.placa : q.serie;
          escrever(QStringLiteral("70"), QStringLiteral("70") + p.cnpj + p.ie + CamposSintegra::Data(q.data) + p.uf +
                                             documento + CamposSintegra::Cfop(natureza) + CamposSintegra::Valor(q.total, 13) +
                                             CamposSintegra::Valor(base, 14) + CamposSintegra::Valor(icms, 14) + CamposSintegra::Valor(isento, 14) +
                                             CamposSintegra::Valor(outras, 14) + CamposSintegra::Livre(frete.trimmed(), 1) + QStringLiteral("N"));
        }
        );
  }

  // The invoices a transport document carried: one per bracketed line of its
  // remarks ("[NF 123456][10/05/2012][1.234,56]"), else one per classified
  // item.
  void registro71() {
    etapa(QStringLiteral("Tipo 71"));
    documentosCopia(
        [](const DocumentoSint& d) { return igualSqlSint(d.tipo, "T") && !vazioSqlSint(d.nf); },
        [&](const DocumentoSint& q, const std::vector<LinhaSint>& linhas) {
          if (q.tipo != QLatin1String("T") || q.nf.trimmed().isEmpty()) return;
          std::vector<const LinhaSint*> itens;
          for (const LinhaSint& l : linhas)
            if (!l.classificacao.trimmed().isEmpty()) itens.push_back(&l);
          if (itens.empty()) return;
          const QString cliente = q.cliente;
          const Parte70 tomador = parte70(QStringLiteral("cliente"), cliente);
          const QString modalidade = q.serie.trimmed();
          Parte70 outro = propria();
          if (modalidade == QLatin1String("1")) outro = tomador;
          else if (modalidade == QLatin1String("2") && parte(QStringLiteral("cliente"), q.destinatario).achada)
            outro = parte70(QStringLiteral("cliente"), q.destinatario);
          QStringList notas;
          const QString obs = q.observacao;
          if (obs.contains(QLatin1Char('[')) && obs.contains(QLatin1Char(']')))
            for (const QString& l : obs.split(QRegularExpression(QStringLiteral("\r\n|\n|\r"))))
              if (l.contains(QLatin1Char('['))) notas << l.toUpper();
          const QString cupom = q.cupomfiscal;
          const QDate data = q.data;
          const auto linha = [&](const LinhaSint& item, const QString& nota) {
            QString numero = item.classificacao;
            QDate dataNota = data;
            double valor = item.total;
            lerNota(nota, numero, dataNota, valor);
            escrever(QStringLiteral("71"),
                     QStringLiteral("71") + tomador.cnpj + tomador.ie + CamposSintegra::Data(data) + tomador.uf +
                         CamposSintegra::Livre(QString(q.placa).remove(QLatin1Char('/')).trimmed(), 11) + outro.uf + outro.cnpj +
                         outro.ie + CamposSintegra::Data(dataNota) + CamposSintegra::Livre(cupom.left(2), 2) + CamposSintegra::Livre(cupom.mid(3, 3), 3) +
                         CamposSintegra::Zeros(numero, 6) + CamposSintegra::Valor(valor, 14) + QString(12, QLatin1Char(' ')));
          };
          if (notas.isEmpty())
            for (const LinhaSint* item : itens) linha(*item, QString());
          else
            for (int i = 0; i < notas.size(); ++i) linha(*itens[std::min<size_t>(size_t(i), itens.size() - 1)], notas[i]);
        }
        );
  }

  static void lerNota(const QString& nota, QString& numero, QDate& data, double& valor) {
    if (nota.isEmpty()) return;
    const auto cortar = [](QString t) {
      const int f = int(t.indexOf(QLatin1Char(']')));
      return f >= 0 ? t.left(f) : t;
    };
    const int nf = int(nota.indexOf(QLatin1String("NF")));
    if (nf >= 0) numero = digitosSint(cortar(nota.mid(nf + 2, 10)));
    const int barra = int(nota.indexOf(QLatin1Char('/')));
    if (barra >= 0) {
      const QDate d = QDate::fromString(cortar(nota.mid(std::max(0, barra - 2), 12)).trimmed(), QStringLiteral("dd/MM/yyyy"));
      if (d.isValid()) data = d;
    }
    const int virgula = int(nota.indexOf(QLatin1Char(',')));
    if (virgula >= 0) {
      QString t = nota.mid(std::max(0, virgula - 10), 20);
      const int juntos = int(t.indexOf(QLatin1String("][")));
      if (juntos >= 0) t = t.mid(juntos + 2);
      const QString d = digitosSint(cortar(t));
      if (!d.isEmpty()) valor = double(d.toLongLong()) / 100;
    }
  }

  QString filtroEstoque() const {
    QString f;
    if (op.MultiEmpresa && !op.Empresa.isEmpty()) f = QStringLiteral("(estoque.empresa=") + TextoSql(op.Empresa) + QLatin1Char(')');
    f += (f.isEmpty() ? QString() : QStringLiteral(" and ")) + QStringLiteral(" coalesce(estoque.ativo,'')<>'N'");
    return QStringLiteral(" where ") + f;
  }

  // The inventory at its date: record 74 for each product with stock, and
  // every product with a balance kept for record 75.
  struct Inventariado {
    QString codigo, descricao, unidade;
  };
  std::vector<Inventariado> inventariados;

  // The inventory's read, started before the documents are collected so
  // that the server works it out meanwhile, on a connection of its own.
  std::future<std::vector<ItemInventarioFiscal>> inventario;
  void adiantarInventario() {
    inventario = AdiantarInventarioFiscal(
        e.rede, QStringLiteral("SintegraInventario"),
        SelecaoInventarioFiscal(
            e.rede, filtroEstoque(), op.DataInventario, g.Saldos,
            op.Empresa.isEmpty() ? QString() : QStringLiteral(" and empresa=") + TextoSql(op.Empresa)));
  }

  void registro74() {
    etapa(QStringLiteral("Tipo 74"));
    if (!inventario.valid()) adiantarInventario();
    const std::vector<ItemInventarioFiscal> itens = inventario.get();
    int n = 0;
    for (const ItemInventarioFiscal& i : itens) {
      inventariados.push_back({i.Codigo, i.Descricao, i.Unidade});
      if (i.Saldo <= 0) continue;
      progresso(++n, int(itens.size()));
      escrever(QStringLiteral("74"),
               QStringLiteral("74") + CamposSintegra::Data(op.Fim) + codigoProduto(inventariados.back().codigo) +
                   CamposSintegra::Valor(i.Saldo, 13, 3) + CamposSintegra::Valor(i.Custo * i.Saldo, 13) +
                   QStringLiteral("1") + CamposSintegra::Zeros(0, 14) + QString(14 + 2 + 45, QLatin1Char(' ')));
    }
  }

  // --- record 75 ---------------------------------------------------------------------

  void registro75() {
    etapa(QStringLiteral("Tipo 75"));
    QHash<QString, Produto75> lista;
    for (const Inventariado& i : inventariados) {
      Produto75& p = lista[i.codigo];
      p.descricao = i.descricao;
      p.unidade = i.unidade;
    }
    if (!op.Nao75) {
      // The products the documents' lines describe; then those only the
      // coupons sold, which describe what no document did.
      QSet<QString> descritos;
      documentosCopia(
          [](const DocumentoSint& d) {
            return !vazioSqlSint(d.nf) || igualSqlSint(d.serie, "D1") || !vazioSqlSint(d.cupomfiscal);
          },
          [&](const DocumentoSint& q, const std::vector<LinhaSint>& linhas) {
            const QString tipo = q.tipo;
            const bool participa = (!q.nf.trimmed().isEmpty() && !op.Nao54) ||
                                   q.serie.trimmed() == QLatin1String("D1") ||
                                   (inteiroSint(q.cupomfiscal) > 0 && tipo != QLatin1String("T"));
            if (!participa) return;
            for (const LinhaSint& l : linhas)
              if (somar75(lista, tipo, l)) descritos.insert(l.codigo);
          }
          );
      for (auto c = lista75Cupons.cbegin(); c != lista75Cupons.cend(); ++c) {
        if (descritos.contains(c.key())) continue;
        auto it = lista.find(c.key());
        if (it == lista.end()) {
          lista.insert(c.key(), *c);
        } else {
          if (c->baseSt > 0) it->baseSt = c->baseSt;
          it->ipi = c->ipi;
        }
      }
    }
    // In code order.
    QStringList codigos = lista.keys();
    std::sort(codigos.begin(), codigos.end());
    const QString datas = CamposSintegra::Data(op.Inicio) + CamposSintegra::Data(op.Fim);
    for (const QString& codigo : codigos) {
      const Produto75& p = lista[codigo];
      escrever(QStringLiteral("75"), QStringLiteral("75") + datas + codigoProduto(codigo) + QStringLiteral("00000000") +
                                         CamposSintegra::Livre(p.descricao, 53) + CamposSintegra::Livre(p.unidade, 6) + p.ipi + p.aliquota +
                                         p.reducao + CamposSintegra::Valor(p.baseSt, 13));
    }
  }
};

}  // namespace

void TGeradorSintegra::LerEmpresa() { ExecucaoSint(*this, *e_).lerEmpresa(); }

bool TGeradorSintegra::Gerar(const QString& caminho) {
  Estado& e = *e_;
  Memo.clear();
  Contagem.clear();
  TotalLinhas = 0;
  TLinhasCampoFixo linhasFixas;
  ExecucaoSint x(*this, e);
  e.arquivo.setFileName(caminho);
  if (!e.arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
    throw ErroBanco(QStringLiteral("Não foi possível gravar o arquivo (") + caminho + QLatin1Char(')'));
  {
    TConsulta d(&e.rede);
    d.SetSQL(QStringLiteral("select recno from danfe limit 1"));
    try {
      d.Open();
      e.temDanfe = !d.Eof();
    } catch (const ErroBanco&) {
      e.temDanfe = false;
    }
  }
  x.lerTributos();
  x.lerEmpresa();
  x.escrever(QStringLiteral("10"), CamposSintegra::Registro10(Empresa, e.op.Inicio, e.op.Fim));
  x.escrever(QStringLiteral("11"), CamposSintegra::Registro11(Empresa));
  x.montarFiltro();
  if (e.op.Inventario) x.adiantarInventario();
  x.coletar();
  // Coupons are kept out of the copy.
  if (!x.copia.empty() || x.cuponsFora > 0) {
    if (!x.registro50()) {
      e.arquivo.close();
      return false;
    }
    if (!e.op.Nao51) x.registro51();
    if (!e.op.Nao53) x.registro53();
    if (!e.op.Nao54) x.registro54();
    x.registro60();
    if (!e.op.Nao61) x.registro61();
    x.registro70();
    if (!e.op.Nao71) x.registro71();
    if (e.op.Inventario) x.registro74();
    x.registro75();
  }
  if (CamposSintegra::CnpjParticipante(Empresa.Cnpj) == QString(14, QLatin1Char('0')))
    Memo << QStringLiteral("Falta definir na Configuração/Tabela de Empresas o Número do CNPJ da sua Empresa!!!");
  std::vector<std::pair<QString, int>> contagens;
  for (const char* t : {"50", "51", "60", "61", "53", "54", "70", "71", "74", "75"})
    contagens.emplace_back(QLatin1String(t), Contagem[QLatin1String(t)]);
  const QStringList l90 = CamposSintegra::Registro90(Empresa.Cnpj, Empresa.Inscricao, contagens, TotalLinhas);
  for (const QString& l : l90) x.escrever(QStringLiteral("90"), l);
  linhasFixas.Concluir();
  x.descarregar();
  e.arquivo.close();
  return true;
}
