// The branch exchange. The branch's package: a month's movement out of a
// year of 100k documents and 400k lines, next to its floor (the same rows
// read by bare selects, encoded as the package's members with their
// digests in its manifest, and written to one zip by libzip at the
// package's deflate level). The head
// office's merge of such a month (3k documents, 10k lines, 2k titles, 5k
// customers, 500 products) as one write, next to its floor: the necessary
// work written bare on a connection of its own, the package read and
// checked the same way, then in one transaction the once-only check, one
// catalogue read, the customers replaced, the titles under the received
// keys read once, the open ones deleted and the received inserted, the
// replaced documents' lines summed and both deleted by number, the received
// documents and lines inserted, the products read once and their balances
// moved in one update, the package recorded: multi-row statements as large
// as the server's packet allows. The merge's own statements replayed bare
// are the second figure ("reproducao_").
// Goals: the package within 1.5x its floor and at most 12 statements (the
// snapshot's start and end and one catalogue read beside its floor's 9
// selects); the merge within 1.5x its floor and at most 24 statements (its
// floor sends 18).
#include <benchmark/benchmark.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <set>
#include <zip.h>

#include "bench_servidor.h"
#include "exchange/dados/pacote_filial.h"
#include "exchange/dados/recepcao_matriz.h"
#include "exchange/regras/pacote_troca.h"
#include "medida_bench.h"
#include "platform/sonda_banco.h"
#include "platform/zip.h"
#include "schema/generico_db.h"
#include "schema/regras_estoque.h"
#include "shared/proceda.h"
#include "shared/regras/lotes_sql.h"

namespace {

const int kDocumentosAno = TamanhoBench(100000, 240);
const int kLinhasPorDocumento = 4;
const int kDocumentosMes = TamanhoBench(3000, 30);
const int kLinhasMes = TamanhoBench(10000, 100);
const int kTitulosMes = TamanhoBench(2000, 20);
const int kClientes = TamanhoBench(5000, 50);
QString g_pastaTroca;

void trocaEmLotes(int n, const std::function<QString(int)>& linha, const QString& cabeca) {
  TConexao& c = FormProceda->VarnelRede;
  QStringList lote;
  for (int i = 0; i < n; ++i) {
    lote << linha(i);
    if (lote.size() == 1000 || i == n - 1) {
      c.Executar(cabeca + lote.join(QLatin1Char(',')));
      lote.clear();
    }
  }
}

void trocaLimpar() {
  for (const char* t : {"venda", "vendadet", "recpag", "cliente", "caixa", "os", "osdet", "apurado", "apuradodet",
                        "estoque", "pacoterecebido"})
    FormProceda->VarnelRede.Executar(QStringLiteral("delete from ") + QString::fromLatin1(t));
}

// A year of the branch: documents spread evenly over the months.
void trocaAnoDaFilial() {
  trocaLimpar();
  trocaEmLotes(kDocumentosAno, [](int i) {
    return QStringLiteral("('%1','LOJA01','2025-%2-%3','1')").arg(i).arg(1 + i % 12).arg(1 + i % 28);
  }, QStringLiteral("insert into venda (Numero,Empresa,Data,Tipo) values "));
  trocaEmLotes(kDocumentosAno * kLinhasPorDocumento, [](int i) {
    const int d = i / kLinhasPorDocumento;
    return QStringLiteral("('%1','LOJA01','P%2',1,'UN','1','2025-%3-%4','PRODUTO')")
        .arg(d).arg(i % 500).arg(1 + d % 12).arg(1 + d % 28);
  }, QStringLiteral("insert into vendadet (Numero,Empresa,Codigo,Qtde,Unidade,Tipo,Data,Descricao) values "));
}

void PacoteDaFilial(benchmark::State& state) {
  trocaAnoDaFilial();
  TConexao& rede = FormProceda->VarnelRede;
  const QString arquivo = g_pastaTroca + QStringLiteral("/LOJA01.zip");
  TParPiso par;
  qint64 comandos = 0, comandosPiso = 0;
  for (auto _ : state) {
    qint64 antes = 0;
    par.Medir(
        [&] {
          antes = ComandosRecebidos(rede);
          TPacoteFilial p(rede);
          p.Montar(QStringLiteral("LOJA01"), QStringLiteral("01/03/2025"), QStringLiteral("31/03/2025"), QString());
          QString erro;
          p.Gravar(arquivo, {QStringLiteral("LOJA01"), kModoFilialEnviar, {}, {}, QStringLiteral("b"), {}}, &erro);
          comandos = ComandosRecebidos(rede) - antes - 1;
        },
        [&] {
          antes = ComandosRecebidos(rede);
          // The same rows by bare selects, each member in the package's
          // encoding (the column names, then a line a row: tab between the
          // fields, "\\N" for a null, tab, line ends and backslash escaped)
          // and its digest in the manifest, written to one zip.
          QTemporaryDir d;
          std::vector<std::pair<QString, QByteArray>> membros;
          QByteArray manifesto = "remetente=LOJA01\nmodo=1\ninicio=01/03/2025\nfim=31/03/2025\npacote=b\n";
          const auto membro = [&](const QString& nome, const QString& sql) {
            TConsulta q(&rede);
            q.SetSQL(sql);
            q.Open();
            QByteArray b = q.FieldNames().join(QLatin1Char('\t')).toLatin1() + '\n';
            for (q.First(); !q.Eof(); q.Next()) {
              for (int i = 0; i < q.FieldCount(); ++i) {
                if (i) b += '\t';
                const TCampo c = q.Fields(i);
                if (c.IsNull()) {
                  b += "\\N";
                  continue;
                }
                const QByteArray v = c.AsBytes();
                for (const char ch : v) {
                  if (ch == '\\' || ch == '\t' || ch == '\r' || ch == '\n') {
                    b += '\\';
                    b += ch == '\t' ? 't' : ch == '\r' ? 'r' : ch == '\n' ? 'n' : '\\';
                  } else {
                    b += ch;
                  }
                }
              }
              b += '\n';
            }
            manifesto += "membro=" + nome.toLatin1() + ' ' + QByteArray::number(q.RecordCount()) + ' ' +
                         QCryptographicHash::hash(b, QCryptographicHash::Sha256).toHex() + '\n';
            membros.emplace_back(nome, std::move(b));
          };
          for (const char* t : {"cliente", "apurado", "apuradodet", "os", "osdet", "recpag", "caixa"})
            membro(QStringLiteral("ftp") + QString::fromLatin1(t),
                   QStringLiteral("select * from ") + QString::fromLatin1(t) + QStringLiteral(" where Empresa='LOJA01'"));
          membro(QStringLiteral("ftpvenda"), QStringLiteral("select * from venda where Empresa='LOJA01' and Data "
                                                            "between '2025-03-01' and '2025-03-31'"));
          membro(QStringLiteral("ftpvendadet"),
                 QStringLiteral("select d.* from vendadet d join venda v on v.Empresa=d.Empresa and v.Numero=d.Numero "
                                "where v.Empresa='LOJA01' and v.Data between '2025-03-01' and '2025-03-31'"));
          membros.emplace_back(QStringLiteral("manifesto.txt"), manifesto);
          zip_t* z = zip_open(QFile::encodeName(d.filePath(QStringLiteral("piso.zip"))).constData(),
                              ZIP_CREATE | ZIP_TRUNCATE, nullptr);
          for (const auto& [nome, bytes] : membros) {
            const zip_int64_t i =
                zip_file_add(z, nome.toUtf8().constData(),
                             zip_source_buffer(z, bytes.constData(), zip_uint64_t(bytes.size()), 0), ZIP_FL_ENC_UTF_8);
            zip_set_file_compression(z, zip_uint64_t(i), ZIP_CM_DEFLATE, zip_uint32_t(kNivelZipGravar));
          }
          zip_close(z);
          comandosPiso = ComandosRecebidos(rede) - antes - 1;
        });
  }
  par.Relatar(state);
  RelatarMetas(state, 1.5, 12, double(comandos), double(comandosPiso));
}

// The month at the branch, written as its package; the head office holds an
// older copy of every document, title and customer.
QString trocaPacoteDoMes() {
  trocaLimpar();
  trocaEmLotes(kDocumentosMes, [](int i) { return QStringLiteral("('%1','LOJA01','2025-03-%2','1')").arg(i).arg(1 + i % 28); },
               QStringLiteral("insert into venda (Numero,Empresa,Data,Tipo) values "));
  trocaEmLotes(kLinhasMes, [](int i) {
    const int d = i % kDocumentosMes;
    return QStringLiteral("('%1','LOJA01','P%2',1,'UN','1','2025-03-%3','PRODUTO')").arg(d).arg(i % 500).arg(1 + d % 28);
  }, QStringLiteral("insert into vendadet (Numero,Empresa,Codigo,Qtde,Unidade,Tipo,Data,Descricao) values "));
  trocaEmLotes(kTitulosMes, [](int i) {
    return QStringLiteral("('T%1','2025-03-%2','C%3','LOJA01',null,'1/1')").arg(i).arg(1 + i % 28).arg(i % 300);
  }, QStringLiteral("insert into recpag (Documento,DataDocumento,Cliente,Empresa,DataPagamento,Historico) values "));
  trocaEmLotes(kClientes, [](int i) { return QStringLiteral("('CLIENTE %1','LOJA01')").arg(i); },
               QStringLiteral("insert into cliente (Fantasia,Empresa) values "));
  TPacoteFilial p(FormProceda->VarnelRede);
  p.Montar(QStringLiteral("LOJA01"), QStringLiteral("01/03/2025"), QStringLiteral("31/03/2025"), QString());
  const QString arquivo = g_pastaTroca + QStringLiteral("/mes.zip");
  QString erro;
  p.Gravar(arquivo, {QStringLiteral("LOJA01"), kModoFilialEnviar, {}, {}, QStringLiteral("x"), {}}, &erro);
  // What the head office holds: the same rows (they are replaced) and the stock.
  trocaEmLotes(500, [](int i) { return QStringLiteral("('P%1','LOJA01','UN',1000)").arg(i); },
               QStringLiteral("insert into estoque (Codigo,Empresa,Unidade,Saldo) values "));
  return arquivo;
}

// The head office's tables a merge changes, kept aside before the rounds
// and put back before each path, floor and replay alike: each statement
// model run for each table ("%1").
void trocaPorTabela(std::initializer_list<const char*> modelos) {
  for (const char* t : {"venda", "vendadet", "recpag", "cliente", "estoque"})
    for (const char* m : modelos) FormProceda->VarnelRede.Executar(QString::fromLatin1(m).arg(QLatin1String(t)));
}

void trocaGuardar() {
  trocaPorTabela({"drop table if exists guarda%1", "create table guarda%1 like %1", "insert into guarda%1 select * from %1"});
}

void trocaRepor() {
  TConexao& rede = FormProceda->VarnelRede;
  trocaPorTabela({"delete from %1", "insert into %1 select * from guarda%1"});
  rede.Executar(QStringLiteral("delete from pacoterecebido"));
  // The rows deleted here purged before the next measure (on a server of
  // the benchmark's own): the purge would otherwise race the first merge
  // that follows on the same indexes.
  if (ServidorProprioBench()) rede.Executar(QStringLiteral("set global innodb_max_purge_lag_wait=0"));
}

// What the merge stored, to hold the floor to the same rows.
QString trocaConteudo() {
  TConsulta q(&FormProceda->VarnelRede);
  q.SetSQL(QStringLiteral(
      "select (select count(*) from venda),(select count(*) from vendadet),(select count(*) from recpag),"
      "(select count(*) from cliente),(select round(sum(saldo),3) from estoque),(select count(*) from pacoterecebido),"
      "(select sum(crc32(concat_ws('|',Documento,Cliente,DataDocumento))) from recpag)"));
  q.Open();
  QStringList v;
  for (int i = 0; i < q.FieldCount(); ++i) v << q.Fields(i).AsString();
  return v.join(QLatin1Char(' '));
}

// The package's members, read and checked against the manifest.
struct PisoPacote {
  TManifestoPacote Manifesto;
  std::map<QString, TTabelaPacote> Membros;
  int Coluna(const QString& membro, const QString& nome) const {
    const QStringList& c = Membros.at(membro).Colunas;
    for (int i = 0; i < c.size(); ++i)
      if (c[i].compare(nome, Qt::CaseInsensitive) == 0) return i;
    return -1;
  }
};

bool pisoLerPacote(const QString& arquivo, PisoPacote* p) {
  QTemporaryDir d;
  if (!ZipExtrair(arquivo, d.path())) return false;
  const auto ler = [&](const QString& nome) {
    QFile f(d.filePath(nome));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  QString erro;
  if (!LerManifesto(ler(QString::fromLatin1(kManifestoPacote)), &p->Manifesto, &erro)) return false;
  for (const TMembroManifesto& m : std::as_const(p->Manifesto.Membros)) {
    const QByteArray bytes = ler(m.Nome);
    if (DigestoMembro(bytes) != m.Digesto || !LerTabelaPacote(m.Nome, bytes, &p->Membros[m.Nome], &erro)) return false;
  }
  return true;
}

// The merge's necessary statements, bare, on a connection of their own.
void pisoMescla(TConexao& c, const QString& arquivo) {
  PisoPacote p;
  if (!pisoLerPacote(arquivo, &p)) throw ErroBanco(QStringLiteral("pacote ilegível"));
  const QString x = QStringLiteral("LOJA01");
  const QString daX = TextoSql(x);
  const auto ler = [&](const QString& sql, const std::function<void(TConsulta&)>& linha) {
    TConsulta q(&c);
    q.SetSQL(sql);
    q.Open();
    for (; !q.Eof(); q.Next()) linha(q);
  };
  const auto texto = [](const std::optional<QByteArray>& v) { return v ? QString::fromLatin1(*v) : QString(); };
  c.Executar(QStringLiteral("start transaction"));
  bool ja = false;
  ler(QStringLiteral("select pacote from pacoterecebido where pacote=") + TextoSql(p.Manifesto.Id),
      [&](TConsulta&) { ja = true; });
  if (ja) {
    c.Executar(QStringLiteral("rollback"));
    return;
  }
  // The head office's columns and the server's packet, in one read.
  const QStringList tabelas{QStringLiteral("cliente"), QStringLiteral("recpag"), QStringLiteral("venda"),
                            QStringLiteral("vendadet")};
  QStringList partes{QStringLiteral("select -1,@@max_allowed_packet,0")};
  for (int i = 0; i < tabelas.size(); ++i)
    partes << QStringLiteral("select %1,column_name,ordinal_position from information_schema.columns where "
                             "table_schema=database() and table_name='%2'").arg(i).arg(tabelas[i]);
  std::map<QString, QStringList> colunas;
  qint64 pacote = 0;
  ler(partes.join(QStringLiteral(" union all ")) + QStringLiteral(" order by 1,3"), [&](TConsulta& q) {
    const int i = int(q.Fields(0).AsInteger());
    if (i < 0) pacote = q.Fields(1).AsString().toLongLong();
    else if (q.Fields(1).AsString().compare(QLatin1String("recno"), Qt::CaseInsensitive) != 0)
      colunas[tabelas[i]] << q.Fields(1).AsString();
  });
  const qsizetype lote = TamanhoLoteSql(pacote);
  // Rows of a member inserted in statements as large as the packet allows.
  const auto inserir = [&](const QString& tabela, const std::vector<const std::vector<std::optional<QByteArray>>*>& linhas) {
    const QString membro = NomeMembroPacote(tabela);
    std::vector<int> indices;
    for (const QString& coluna : colunas[tabela]) indices.push_back(p.Coluna(membro, coluna));
    const QByteArray cabeca = (QStringLiteral("insert into ") + tabela + QStringLiteral(" (") +
                               colunas[tabela].join(QLatin1Char(',')) + QStringLiteral(") values ")).toLatin1();
    QByteArray sql;
    for (const auto* l : linhas) {
      sql += sql.isEmpty() ? cabeca : QByteArray(",");
      char sep = '(';
      for (int i : indices) {
        sql += sep;
        sep = ',';
        if ((*l)[size_t(i)]) AnexarTextoSql(sql, QString::fromLatin1(*(*l)[size_t(i)]));
        else sql += "NULL";
      }
      sql += ')';
      if (sql.size() > lote * 9 / 10) {
        c.ExecutarLatin1(sql);
        sql.clear();
      }
    }
    if (!sql.isEmpty()) c.ExecutarLatin1(sql);
  };
  const auto daFilial = [&](const QString& membro) {
    std::vector<const std::vector<std::optional<QByteArray>>*> linhas;
    const int e = p.Coluna(membro, QStringLiteral("Empresa"));
    for (const auto& l : p.Membros[membro].Linhas)
      if (texto(l[size_t(e)]) == x) linhas.push_back(&l);
    return linhas;
  };

  // Titles: the head office's under the received keys read once; settled
  // keys stay, the open titles of the others give way to the received.
  const QString rp = QStringLiteral("ftprecpag");
  const int doc = p.Coluna(rp, QStringLiteral("Documento")), data = p.Coluna(rp, QStringLiteral("DataDocumento")),
            cli = p.Coluna(rp, QStringLiteral("Cliente"));
  std::map<std::tuple<QString, QString, QString>, std::vector<const std::vector<std::optional<QByteArray>>*>> porChave;
  for (const auto* l : daFilial(rp))
    porChave[{DocumentoLimpo(texto((*l)[size_t(doc)])), texto((*l)[size_t(data)]), texto((*l)[size_t(cli)])}].push_back(l);
  QStringList chaves;
  std::vector<const std::vector<const std::vector<std::optional<QByteArray>>*>*> grupos;
  for (const auto& [k, linhas] : porChave) {
    chaves << QStringLiteral("(%1,%2,%3,%4)").arg(grupos.size()).arg(TextoSql(std::get<0>(k)), TextoSql(std::get<1>(k)),
                                                                   TextoSql(std::get<2>(k)));
    grupos.push_back(&linhas);
  }
  std::vector<bool> pago(grupos.size());
  std::vector<std::vector<QString>> registros(grupos.size());
  ler(QStringLiteral("with k(i,d,dt,c) as (values ") + chaves.join(QLatin1Char(',')) +
          QStringLiteral(") select k.i,r.recno,r.datapagamento from k join recpag r on r.Documento=k.d and "
                         "r.datadocumento=k.dt and r.Cliente=k.c where r.Empresa=") + daX,
      [&](TConsulta& q) {
        const size_t i = size_t(q.Fields(0).AsInteger());
        if (TituloPago(q.Fields(2).AsString())) pago[i] = true;
        registros[i].push_back(q.Fields(1).AsString());
      });
  QStringList apagar;
  std::vector<const std::vector<std::optional<QByteArray>>*> titulos;
  for (size_t i = 0; i < grupos.size(); ++i) {
    if (pago[i]) continue;
    for (const QString& r : registros[i]) apagar << r;
    titulos.insert(titulos.end(), grupos[i]->begin(), grupos[i]->end());
  }
  if (!apagar.isEmpty())
    c.Executar(QStringLiteral("delete from recpag where recno in (") + apagar.join(QLatin1Char(',')) + QLatin1Char(')'));
  inserir(QStringLiteral("recpag"), titulos);

  // Customers: the branch's replaced by the named ones received.
  auto clientes = daFilial(QStringLiteral("ftpcliente"));
  const int fantasia = p.Coluna(QStringLiteral("ftpcliente"), QStringLiteral("Fantasia"));
  std::erase_if(clientes, [&](const auto* l) { return !(*l)[size_t(fantasia)]; });
  c.Executar(QStringLiteral("delete from cliente where Empresa=") + daX);
  inserir(QStringLiteral("cliente"), clientes);

  // Documents: the replaced lines summed off the balances, both deleted by
  // number, the received inserted and their lines counted.
  const auto documentos = daFilial(QStringLiteral("ftpvenda"));
  const int numero = p.Coluna(QStringLiteral("ftpvenda"), QStringLiteral("Numero"));
  std::set<QString> numeros;
  for (const auto* l : documentos) numeros.insert(texto((*l)[size_t(numero)]));
  QStringList lista;
  for (const QString& n : numeros) lista << TextoSql(n);
  const QString onde = QStringLiteral(" where Empresa=") + daX + QStringLiteral(" and Numero in (") +
                       lista.join(QLatin1Char(',')) + QLatin1Char(')');
  std::map<std::pair<QString, QString>, double> movimento;  // code and unit
  ler(QStringLiteral("select codigo,tipo,unidade,sum(qtde) from vendadet") + onde +
          QStringLiteral(" group by codigo,tipo,unidade"),
      [&](TConsulta& q) {
        movimento[{q.Fields(0).AsString(), q.Fields(2).AsString()}] -=
            VariacaoDoSaldo(q.Fields(1).AsString(), q.Fields(3).AsFloat(), 1);
      });
  c.Executar(QStringLiteral("delete from vendadet") + onde);
  c.Executar(QStringLiteral("delete from venda") + onde);
  inserir(QStringLiteral("venda"), documentos);
  const QString vd = QStringLiteral("ftpvendadet");
  const int nl = p.Coluna(vd, QStringLiteral("Numero")), cod = p.Coluna(vd, QStringLiteral("Codigo")),
            tipo = p.Coluna(vd, QStringLiteral("Tipo")), un = p.Coluna(vd, QStringLiteral("Unidade")),
            qt = p.Coluna(vd, QStringLiteral("Qtde"));
  auto linhas = daFilial(vd);
  std::erase_if(linhas, [&](const auto* l) { return !numeros.count(texto((*l)[size_t(nl)])); });
  inserir(QStringLiteral("vendadet"), linhas);
  for (const auto* l : linhas)
    movimento[{texto((*l)[size_t(cod)]), texto((*l)[size_t(un)])}] +=
        VariacaoDoSaldo(texto((*l)[size_t(tipo)]), texto((*l)[size_t(qt)]).toDouble(), 1);

  // The balances: the products read once (a line in another unit than its
  // product's would read its conversion too), moved in one update.
  QStringList produtos;
  for (const auto& [k, q] : movimento) produtos << TextoSql(k.first);
  std::map<QString, QString> unidade;
  ler(QStringLiteral("select codigo,unidade from estoque where empresa=") + daX + QStringLiteral(" and codigo in (") +
          produtos.join(QLatin1Char(',')) + QLatin1Char(')'),
      [&](TConsulta& q) { unidade.emplace(q.Fields(0).AsString(), q.Fields(1).AsString()); });
  QString casos;
  QStringList codigos;
  std::map<QString, double> porCodigo;
  for (const auto& [k, q] : movimento)
    if (unidade.count(k.first) && unidade[k.first] == k.second) porCodigo[k.first] += q;
  for (const auto& [codigo, q] : porCodigo) {
    casos += QStringLiteral(" when ") + TextoSql(codigo) + QStringLiteral(" then ") + QString::number(q, 'g', 15);
    codigos << TextoSql(codigo);
  }
  if (!codigos.isEmpty())
    c.Executar(QStringLiteral("update estoque set saldo=coalesce(saldo,0)+case codigo") + casos +
               QStringLiteral(" end where empresa=") + daX + QStringLiteral(" and codigo in (") +
               codigos.join(QLatin1Char(',')) + QLatin1Char(')'));
  c.Executar(QStringLiteral("insert into pacoterecebido (pacote,remetente,modo,inicio,fim,recebido) values (") +
             TextoSql(p.Manifesto.Id) + QLatin1Char(',') + TextoSql(p.Manifesto.Remetente) + QLatin1Char(',') +
             TextoSql(p.Manifesto.Modo) + QLatin1Char(',') + TextoSql(p.Manifesto.Inicio) + QLatin1Char(',') +
             TextoSql(p.Manifesto.Fim) + QStringLiteral(",now())"));
  c.Executar(QStringLiteral("commit"));
}

void MescladoNaMatriz(benchmark::State& state) {
  const QString arquivo = trocaPacoteDoMes();
  TConexao& rede = FormProceda->VarnelRede;
  trocaGuardar();
  TConexao bare;
  bare.CopiarDe(rede);
  bare.Connect();
  const TPedidoRecepcao pedido{arquivo, QStringLiteral("LOJA01"), QStringLiteral("01/03/2025"),
                               QStringLiteral("31/03/2025"), QStringLiteral("lg032025")};
  TParPiso necessario, reproducao;
  qint64 comandos = 0, comandosPiso = 0;
  for (auto _ : state) {
    // The floor, then the merge on the same head office, which must store
    // the same rows; then the merge's own statements replayed bare.
    trocaRepor();
    qint64 antes = ComandosRecebidos(rede);
    const double piso = MedirSegundos([&] { pisoMescla(bare, arquivo); });
    comandosPiso = ComandosRecebidos(rede) - antes - 1;
    const QString conteudoPiso = trocaConteudo();
    trocaRepor();
    TComandosDoPasso gravados;
    TResultadoRecepcao r;
    double caminho = 0;
    antes = ComandosRecebidos(rede);
    gravados.Gravar([&] { caminho = MedirSegundos([&] { r = ReceberPacoteFilial(pedido); }); });
    comandos = ComandosRecebidos(rede) - antes - 1;
    if (r.Situacao != TResultadoRecepcao::Estado::Recebido || !r.Falhas.isEmpty()) {
      state.SkipWithError("the package was not merged");
      break;
    }
    if (const QString conteudo = trocaConteudo(); conteudo != conteudoPiso) {
      state.SkipWithError(("the floor stores " + conteudoPiso + " where the merge stores " + conteudo).toStdString().c_str());
      break;
    }
    trocaRepor();
    gravados.Conectar();
    necessario.Adicionar(caminho, piso);
    reproducao.Adicionar(caminho, gravados.Reproduzir());
  }
  necessario.Relatar(state);
  reproducao.Relatar(state, "reproducao_");
  RelatarMetas(state, 1.5, 24, double(comandos), double(comandosPiso));
}

BENCHMARK(PacoteDaFilial)->Iterations(VezesBench(3))->Unit(benchmark::kMillisecond);
BENCHMARK(MescladoNaMatriz)->Iterations(VezesBench(5))->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("benchtroca"), g_pastaTroca, [](TFormProceda& p) {
    p.ApelidoUsuario.Text = QStringLiteral("BENCH");
    TGenericoDb db;
    for (auto cria : {&TGenericoDb::CriaVenda, &TGenericoDb::CriaVendaDet, &TGenericoDb::CriaRecPag,
                      &TGenericoDb::CriaCliente, &TGenericoDb::CriaCaixa, &TGenericoDb::CriaOs, &TGenericoDb::CriaOsDet,
                      &TGenericoDb::CriaApurado, &TGenericoDb::CriaApuradoDet, &TGenericoDb::CriaEstoque,
                      &TGenericoDb::CriaPacoteRecebido})
      (db.*cria)(nullptr);
  });
}
