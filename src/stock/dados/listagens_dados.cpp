#include "stock/dados/listagens_dados.h"

#include <QBuffer>
#include <QDate>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QStringList>
#include <initializer_list>
#include <map>
#include <vector>

#include "platform/banco.h"
#include "platform/no_de_cluster.h"
#include "shared/regras/lotes_sql.h"
#include "shared/rotinas_numero.h"
#include "stock/regras/listagens_estoque.h"

namespace ListagensEstoqueDados {

namespace {

QString textoListagem(const TConsulta& q, const QString& campo) {
  const auto f = q.FindField(campo);
  return f && !f->IsNull() ? f->AsString() : QString();
}

double valorListagem(const TConsulta& q, const QString& campo) {
  const auto f = q.FindField(campo);
  return f && !f->IsNull() ? f->AsFloat() : 0.0;
}

QString sqlTextoListagem(const QString& s) { return QLatin1Char('\'') + EscaparSql(s) + QLatin1Char('\''); }
QString sqlNumeroListagem(double v) { return RotinasNumero::NumeroSql(v); }
// An ICMS rate (a number literal, empty when there is none) for a statement.
QString sqlAliquotaListagem(const QString& s) { return s.trimmed().isEmpty() ? QStringLiteral("null") : s; }
// A numeric column as a number literal, empty when it holds no value.
QString numeroOuVazioListagem(const TConsulta& q, const QString& campo) {
  const auto f = q.FindField(campo);
  if (!f || f->IsNull() || f->AsString().trimmed().isEmpty()) return QString();
  return RotinasNumero::NumeroSql(f->AsFloat());
}

// Rows of one table sent a few hundred at a time.
class TLoteListagem {
public:
  TLoteListagem(TConexao& conexao, QString tabela, const QStringList& colunas)
      : m_conexao(conexao),
        m_inicio(QStringLiteral("insert into ") + tabela + QStringLiteral(" (") + colunas.join(QLatin1Char(',')) +
                 QStringLiteral(") values ")) {}
  void Incluir(const QStringList& valores) {
    m_linhas << QLatin1Char('(') + valores.join(QLatin1Char(',')) + QLatin1Char(')');
    if (m_linhas.size() >= 500) Enviar();
  }
  void Enviar() {
    if (m_linhas.isEmpty()) return;
    m_conexao.Executar(m_inicio + m_linhas.join(QLatin1Char(',')));
    m_linhas.clear();
  }

private:
  TConexao& m_conexao;
  QString m_inicio;
  QStringList m_linhas;
};

// The product fields a listing reads, each found once per query
// (-1: the statement has no such column, read as empty).
class TCamposListagem {
public:
  explicit TCamposListagem(const TConsulta& q) : m_q(q) {}
  int Indice(const QString& nome) const {
    const auto f = m_q.FindField(nome);
    if (!f) return -1;
    const QStringList nomes = m_q.FieldNames();
    for (int i = 0; i < nomes.size(); ++i)
      if (nomes[i] == f->FieldName()) return i;
    return -1;
  }
  QString Texto(int i) const {
    if (i < 0) return QString();
    const TCampo f = m_q.Fields(i);
    return f.IsNull() ? QString() : f.AsString();
  }
  double Valor(int i) const {
    if (i < 0) return 0.0;
    const TCampo f = m_q.Fields(i);
    return f.IsNull() ? 0.0 : f.AsFloat();
  }
  // As `numeroOuVazioListagem`: empty when the field holds no value.
  QString NumeroOuVazio(int i) const {
    if (i < 0) return QString();
    const TCampo f = m_q.Fields(i);
    if (f.IsNull() || f.AsString().trimmed().isEmpty()) return QString();
    return RotinasNumero::NumeroSql(f.AsFloat());
  }

private:
  const TConsulta& m_q;
};

// The size a statement of work rows keeps under on the scratch server: its
// max_allowed_packet, read once per server address for the whole run (a
// setting, not data: the listings that follow do not ask again). Forgotten
// when a statement of that server fails, so the next listing reads it anew.
QHash<QString, qsizetype>& lotesDosServidores() {
  static QHash<QString, qsizetype> lotes;
  return lotes;
}
qsizetype loteDoServidor(TConexao& conexao) {
  const QString endereco = conexao.EnderecoDestino();
  const auto lido = lotesDosServidores().constFind(endereco);
  if (lido != lotesDosServidores().constEnd()) return *lido;
  TConsulta q(&conexao);
  q.SetSQL(QStringLiteral("select @@max_allowed_packet"));
  q.Open();
  const qsizetype lote = TamanhoLoteSql(q.Eof() ? 0 : q.Fields(0).AsInteger());
  lotesDosServidores().insert(endereco, lote);
  return lote;
}

// Rows of one table appended straight to the statement's bytes and sent as
// statements of up to the size the server takes (the work tables are not
// replicated); the values are the literals the text routines make.
class TLoteBytesListagem {
public:
  TLoteBytesListagem(TConexao& conexao, QByteArray inicio)
      : m_conexao(conexao), m_inicio(std::move(inicio)), m_tamanho(loteDoServidor(conexao)) {}
  // Opens the next row; its values follow with `Texto`, `Numero`, `Nulo`, `Literal`.
  void Linha() {
    if (m_linhas == 0) {
      m_sql = m_inicio;
      m_sql += '(';
    } else {
      m_sql += ",(";
    }
    m_primeiro = true;
  }
  void Texto(const QString& t) {
    virgula();
    AnexarTextoSql(m_sql, t);
  }
  void Numero(double v) { Literal(RotinasNumero::NumeroSql(v)); }
  void Nulo() { Literal(QStringLiteral("null")); }
  void Literal(const QString& t) {
    virgula();
    m_sql += t.toLatin1();
  }
  void Fim() {
    m_sql += ')';
    ++m_linhas;
    if (m_sql.size() >= m_tamanho) Enviar();
  }
  void Enviar() {
    if (m_linhas == 0) return;
    try {
      m_conexao.ExecutarLatin1(m_sql);
    } catch (const ErroBanco&) {
      lotesDosServidores().remove(m_conexao.EnderecoDestino());
      throw;
    }
    m_linhas = 0;
  }

private:
  void virgula() {
    if (!m_primeiro) m_sql += ',';
    m_primeiro = false;
  }
  TConexao& m_conexao;
  QByteArray m_inicio;
  qsizetype m_tamanho;
  QByteArray m_sql;
  int m_linhas = 0;
  bool m_primeiro = true;
};


// The transaction that writes a listing's work rows, its tables emptied
// first. Outside a transaction they are truncated before it begins: a
// truncate lets go of the table's pages at once, where a delete marks every
// row and every index entry of the listing before (most of the time of a long
// listing). A truncate ends the transaction open on its connection, and on a
// node of a cluster it is a change of schema every node takes: there the rows
// are deleted inside the transaction. A listing that fails finds its tables
// empty, not holding the listing before, which nothing prints any more.
class TTransacaoTrabalho {
public:
  TTransacaoTrabalho(TConexao& tmp, std::initializer_list<const char*> tabelas)
      : m_truncadas(truncar(tmp, tabelas)), m_transacao(tmp) {
    if (!m_truncadas)
      for (const char* t : tabelas) tmp.Executar(QStringLiteral("delete from ") + QLatin1String(t));
  }
  void Confirmar() { m_transacao.Confirmar(); }

private:
  static bool truncar(TConexao& tmp, std::initializer_list<const char*> tabelas) {
    tmp.Garantir();
    if (tmp.EmTransacao() || NoDeCluster(tmp)) return false;
    for (const char* t : tabelas) tmp.Executar(QStringLiteral("truncate table ") + QLatin1String(t));
    return true;
  }
  bool m_truncadas;
  TTransacao m_transacao;
};

template <typename F>
void PercorrerListagem(TConsulta& produtos, const Progresso& progresso, F&& f) {
  int n = 0;
  for (produtos.First(); !produtos.Eof(); produtos.Next()) {
    f();
    if (progresso) progresso(++n);
  }
  produtos.First();
}

}  // namespace

QMap<QString, Tributo> LerTributos(TConexao& conexao) {
  QMap<QString, Tributo> t;
  TConsulta q(&conexao);
  q.SetSQL(QStringLiteral("select codigo,icms,CodigoFiscal from tributo"));
  q.Open();
  for (; !q.Eof(); q.Next())
    t.insert(q.Fields(0).AsString(), {numeroOuVazioListagem(q, QStringLiteral("icms")), q.Fields(2).AsString()});
  return t;
}

void PreencherMoviment(TConexao& tmp, TConsulta& produtos, int tipo, const QMap<QString, Tributo>& tributos,
                       const Progresso& progresso) {
  TTransacaoTrabalho transacao(tmp, {"moviment"});
  const bool contagem = tipo == 4, fiscal = tipo == 25;
  TLoteBytesListagem lote(tmp, contagem ? "insert into moviment (Grupo,Codigo,CodigoFornecedor,Descricao,Documento) values "
                                        : "insert into moviment (Codigo,Descricao,PrecoVenda,TotalVenda,Unidade,Grupo,Nome) values ");
  const TCamposListagem campos(produtos);
  const int iCodigo = campos.Indice(QStringLiteral("Codigo")), iDescricao = campos.Indice(QStringLiteral("Descricao")),
            iGrupo = campos.Indice(QStringLiteral("Grupo")), iFabrica = campos.Indice(QStringLiteral("CodigoFornecedor")),
            iLocal = campos.Indice(QStringLiteral("Localizacao")), iTributaria = campos.Indice(QStringLiteral("Tributaria")),
            iIcms = campos.Indice(QStringLiteral("Icms")), iVenda = campos.Indice(QStringLiteral("PrecoVenda")),
            iClassificacao = campos.Indice(QStringLiteral("ClassificacaoFiscal")), iNcm = campos.Indice(QStringLiteral("Ncm"));
  PercorrerListagem(produtos, progresso, [&] {
    const QString descricao = campos.Texto(iDescricao);
    lote.Linha();
    if (contagem) {
      const QString local = campos.Texto(iLocal).trimmed();
      lote.Texto(campos.Texto(iGrupo));
      lote.Texto(campos.Texto(iCodigo));
      lote.Texto(campos.Texto(iFabrica));
      lote.Texto(local.isEmpty() ? descricao : descricao + QStringLiteral(" (") + local + QLatin1Char(')'));
      lote.Texto(QString());
      lote.Fim();
      return;
    }
    const QString tributaria = campos.Texto(iTributaria);
    const auto trib = tributos.constFind(tributaria);
    const bool achou = trib != tributos.constEnd();
    lote.Texto(campos.Texto(iCodigo));
    lote.Texto(descricao);
    lote.Numero(campos.Valor(iVenda));
    lote.Literal(sqlAliquotaListagem(
        ListagensEstoque::AliquotaProduto(campos.NumeroOuVazio(iIcms), achou ? trib->Icms : QString())));
    lote.Texto(fiscal ? (achou ? trib->CodigoFiscal : QString()) : tributaria);
    if (fiscal) {
      lote.Nulo();
      lote.Nulo();
    } else {
      lote.Texto(campos.Texto(iClassificacao));
      lote.Texto(campos.Texto(iNcm));
    }
    lote.Fim();
  });
  lote.Enviar();
  transacao.Confirmar();
}

void PreencherVendaDet(TConexao& tmp, TConexao& rede, TConsulta& produtos, int tipo, const Progresso& progresso) {
  // The serial numbers (and their expiry) of every listed product, read once.
  std::map<std::pair<QString, QString>, std::vector<std::pair<QString, QString>>> seriais;
  if (tipo == 31) {
    TConsulta q(&rede);
    q.SetSQL(QStringLiteral("select s.empresa,s.codigo,s.codigobarra,"
                            "(select v.validade from validade v where v.numeroserie=s.codigobarra limit 1) "
                            "from serie s order by s.recno"));
    q.Open();
    for (; !q.Eof(); q.Next())
      seriais[{q.Fields(0).AsString().toUpper(), q.Fields(1).AsString()}].emplace_back(
          q.Fields(2).AsString(), q.Fields(3).IsNull() || !q.Fields(3).AsDate().isValid()
                                      ? QString()
                                      : q.Fields(3).AsDate().toString(QStringLiteral("dd/MM/yyyy")));
  }
  TTransacaoTrabalho transacao(tmp, {"vendadet"});
  TLoteListagem lote(tmp, QStringLiteral("vendadet"), {"Codigo", "Descricao", "Qtde", "PrecoVenda", "Total", "Detalhada"});
  PercorrerListagem(produtos, progresso, [&] {
    QString lista;
    if (tipo == 31) {
      const auto it = seriais.find({textoListagem(produtos, "Empresa").toUpper(), textoListagem(produtos, "Codigo")});
      if (it == seriais.end()) return;
      lista = ListagensEstoque::ListaSeriais(it->second);
    }
    const double saldo = valorListagem(produtos, "Saldo"), compra = valorListagem(produtos, "PrecoCompra");
    lote.Incluir({sqlTextoListagem(textoListagem(produtos, "Codigo")), sqlTextoListagem(textoListagem(produtos, "Descricao")),
                  sqlNumeroListagem(saldo), sqlNumeroListagem(compra), sqlNumeroListagem(compra * saldo),
                  sqlTextoListagem(lista)});
  });
  lote.Enviar();
  transacao.Confirmar();
}

QByteArray FotoDaListagem(const QByteArray& guardada, const QString& arquivo, QString* erroJpeg) {
  if (erroJpeg) erroJpeg->clear();
  if (!guardada.isEmpty()) return guardada;
  const QFileInfo info(arquivo);
  if (arquivo.isEmpty() || !info.isFile() || info.size() > 50000) return {};
  const bool bitmap = arquivo.toLower().contains(QLatin1String(".bmp"));
  QImageReader leitor(arquivo, bitmap ? QByteArray() : QByteArray("JPEG"));
  const QImage figura = leitor.read();
  if (figura.isNull()) {
    // A damaged bitmap goes without a word; a damaged JPEG is told.
    if (erroJpeg && !bitmap) *erroJpeg = leitor.errorString().isEmpty() ? QStringLiteral("Imagem inválida") : leitor.errorString();
    return {};
  }
  // Bitmaps go through JPEG at full quality; JPEG pictures are kept decoded.
  QByteArray dados;
  QBuffer saida(&dados);
  saida.open(QIODevice::WriteOnly);
  figura.save(&saida, bitmap ? "JPEG" : "PNG", bitmap ? 100 : -1);
  return dados;
}

void PreencherFotos(TConexao& tmp, TConsulta& produtos, const FotoDanificada& danificada, const Progresso& progresso) {
  TTransacaoTrabalho transacao(tmp, {"vendadet"});
  TLoteListagem lote(tmp, QStringLiteral("vendadet"),
                     {"Codigo", "CodigoFornecedor", "Descricao", "Unidade", "Total", "PrecoVenda", "FotoProduto"});
  qsizetype bytes = 0;
  PercorrerListagem(produtos, progresso, [&] {
    const auto guardada = produtos.FindField(QStringLiteral("fotoproduto"));
    QString erro;
    const QByteArray foto = FotoDaListagem(guardada && !guardada->IsNull() ? guardada->AsBytes() : QByteArray(),
                                           textoListagem(produtos, "localfotoproduto"), &erro);
    if (!erro.isEmpty() && danificada) danificada(erro, textoListagem(produtos, "empresa"), textoListagem(produtos, "codigo"));
    lote.Incluir({sqlTextoListagem(textoListagem(produtos, "codigo")),
                  sqlTextoListagem(textoListagem(produtos, "codigofornecedor")),
                  sqlTextoListagem(textoListagem(produtos, "descricao")), sqlTextoListagem(textoListagem(produtos, "unidade")),
                  sqlNumeroListagem(valorListagem(produtos, "saldo")), sqlNumeroListagem(valorListagem(produtos, "precovenda")),
                  foto.isEmpty() ? QStringLiteral("null") : QStringLiteral("0x") + QString::fromLatin1(foto.toHex())});
    // Pictures make long statements: they are sent a few megabytes at a time.
    bytes += foto.size();
    if (bytes > 4 * 1024 * 1024) {
      lote.Enviar();
      bytes = 0;
    }
  });
  lote.Enviar();
  transacao.Confirmar();
}

namespace {

struct SecaoListagem {
  QString Chave;
  double Saldo = 0, CustoMedio = 0, Venda = 0, Custo = 0, Peso = 0;
};

QString chaveDoTipoListagem(int tipo) {
  switch (tipo) {
    case 12: case 33: case 37: return QStringLiteral("SubGrupo");
    case 43: return QStringLiteral("Unidade");
    case 22: return QStringLiteral("Fornecedor");
    default: return QStringLiteral("Grupo");
  }
}

}  // namespace


void PreencherGrupos(TConexao& tmp, TConsulta& produtos, int tipo, const QMap<QString, Tributo>& tributos,
                     const Progresso& progresso) {
  const QString campoChave = chaveDoTipoListagem(tipo);
  std::map<QString, SecaoListagem> secoes;  // by the key in upper case
  TTransacaoTrabalho transacao(tmp, {"moviment", "movitot"});
  // Only the columns the type fills: the others stay null, as they would
  // written null, and the rows take fewer bytes (and statements).
  const bool porSub = tipo == 12 || tipo == 33 || tipo == 37 || tipo == 43;
  const bool fornecedor = tipo == 22, precos = tipo == 30;
  QByteArray inicio = fornecedor ? "insert into moviment (CodigoFornecedor,Codigo,Descricao,Unidade,Saldo,PrecoVenda,PrecoCusto"
                                 : "insert into moviment (Grupo,Codigo,Descricao";
  if (precos) inicio += ",Unidade";
  if (!fornecedor) inicio += ",Saldo,PrecoVenda,PrecoCustoMedio,PrecoCusto";
  if (tipo != 37) inicio += ",TotalVenda";
  if (porSub) inicio += ",ValorSaida,QtdeSaida";
  if (precos) inicio += ",PrecoCompra,Empresa";
  inicio += ") values ";
  TLoteBytesListagem lote(tmp, inicio);
  const TCamposListagem campos(produtos);
  const int iChave = campos.Indice(campoChave), iFornecedor = campos.Indice(QStringLiteral("Fornecedor")),
            iSaldo = campos.Indice(QStringLiteral("Saldo")), iVenda = campos.Indice(QStringLiteral("PrecoVenda")),
            iMedio = campos.Indice(QStringLiteral("CustoMedio")), iCusto = campos.Indice(QStringLiteral("PrecoCusto")),
            iPeso = campos.Indice(QStringLiteral("Peso")), iPromocao = campos.Indice(QStringLiteral("PrecoPromocao")),
            iTributaria = campos.Indice(QStringLiteral("Tributaria")), iIcms = campos.Indice(QStringLiteral("Icms")),
            iCodigo = campos.Indice(QStringLiteral("Codigo")), iDescricao = campos.Indice(QStringLiteral("Descricao")),
            iUnidade = campos.Indice(QStringLiteral("Unidade")),
            iRevenda = campos.Indice(QStringLiteral("PrecoRevenda"));
  PercorrerListagem(produtos, progresso, [&] {
    const QString chaveLida = campos.Texto(iChave).trimmed();
    if (chaveLida.isEmpty() && (tipo == 11 || tipo == 23 || tipo == 22)) return;
    if (tipo == 30 && campos.Texto(iFornecedor).trimmed().isEmpty()) return;
    SecaoListagem& s = secoes[chaveLida.toUpper()];
    if (s.Chave.isEmpty()) s.Chave = chaveLida;
    const double saldo = campos.Valor(iSaldo), venda = campos.Valor(iVenda), medio = campos.Valor(iMedio),
                 custo = campos.Valor(iCusto), peso = campos.Valor(iPeso), promocao = campos.Valor(iPromocao);
    s.Saldo += saldo;
    s.CustoMedio += saldo * medio;
    s.Venda += saldo * venda;
    s.Custo += saldo * custo;
    s.Peso += peso;
    lote.Linha();
    lote.Texto(s.Chave);
    lote.Texto(campos.Texto(iCodigo));
    lote.Texto(campos.Texto(iDescricao));
    if (fornecedor || precos) lote.Texto(campos.Texto(iUnidade));
    lote.Numero(saldo);
    lote.Numero(venda);
    if (precos) lote.Numero(promocao);
    else if (!fornecedor) lote.Numero(medio);
    lote.Numero(custo);
    if (tipo != 37) lote.Numero(precos ? promocao : tipo == 33 ? custo * saldo : venda * saldo);
    if (porSub) {
      lote.Numero(campos.Valor(iRevenda));
      lote.Numero(peso);
    }
    if (precos) {
      const QString tributaria = campos.Texto(iTributaria);
      const auto trib = tributos.constFind(tributaria);
      lote.Literal(sqlAliquotaListagem(ListagensEstoque::AliquotaProduto(
          campos.NumeroOuVazio(iIcms), trib != tributos.constEnd() ? trib->Icms : QString())));
      lote.Texto(tributaria);
    }
    lote.Fim();
  });
  lote.Enviar();
  TLoteListagem totais(tmp, QStringLiteral("movitot"), {"Descricao", "Saldo", "QtdeEntrada", "QtdeSaida", "SaldoHistorico", "Peso"});
  for (const auto& [chave, s] : secoes)
    totais.Incluir({sqlTextoListagem(s.Chave), sqlNumeroListagem(s.Saldo), sqlNumeroListagem(s.CustoMedio),
                    sqlNumeroListagem(s.Venda), sqlNumeroListagem(s.Custo), sqlNumeroListagem(s.Peso)});
  totais.Enviar();
  transacao.Confirmar();
}

}  // namespace ListagensEstoqueDados
