// The branch exchange. The branch's package: a month's movement out of a
// year of 100k documents and 400k lines, next to its floor (the same rows
// read by bare selects and written to the same zip members). The head
// office's merge of such a month (3k documents, 10k lines, 2k titles, 5k
// customers) as one write, next to its floor (the same deletes,
// insert-selects and balance updates replayed bare in one transaction).
// Goals: the package within 2x its floor, the merge within 3x.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "bench_servidor.h"
#include "exchange/dados/pacote_filial.h"
#include "exchange/dados/recepcao_matriz.h"
#include "exchange/regras/pacote_troca.h"
#include "medida_bench.h"
#include "platform/zip.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"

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
  for (auto _ : state) {
    par.Medir(
        [&] {
          TPacoteFilial p(rede);
          p.Montar(QStringLiteral("LOJA01"), QStringLiteral("01/03/2025"), QStringLiteral("31/03/2025"), QString());
          QString erro;
          p.Gravar(arquivo, {QStringLiteral("LOJA01"), kModoFilialEnviar, {}, {}, QStringLiteral("b"), {}}, &erro);
        },
        [&] {
          // The same rows by bare selects, each member's text added to the zip.
          QTemporaryDir d;
          const QString zip = d.filePath(QStringLiteral("piso.zip"));
          const auto membro = [&](const QString& nome, const QString& sql) {
            TConsulta q(&rede);
            q.SetSQL(sql);
            q.Open();
            QByteArray b;
            for (q.First(); !q.Eof(); q.Next()) {
              for (int i = 0; i < q.FieldCount(); ++i) {
                b += q.Fields(i).AsBytes();
                b += '\t';
              }
              b += '\n';
            }
            QFile f(d.filePath(nome));
            f.open(QIODevice::WriteOnly);
            f.write(b);
            f.close();
            ZipAdicionar(zip, f.fileName());
          };
          for (const char* t : {"cliente", "apurado", "apuradodet", "os", "osdet", "recpag", "caixa"})
            membro(QStringLiteral("ftp") + QString::fromLatin1(t),
                   QStringLiteral("select * from ") + QString::fromLatin1(t) + QStringLiteral(" where Empresa='LOJA01'"));
          membro(QStringLiteral("ftpvenda"), QStringLiteral("select * from venda where Empresa='LOJA01' and Data "
                                                            "between '2025-03-01' and '2025-03-31'"));
          membro(QStringLiteral("ftpvendadet"),
                 QStringLiteral("select d.* from vendadet d join venda v on v.Empresa=d.Empresa and v.Numero=d.Numero "
                                "where v.Empresa='LOJA01' and v.Data between '2025-03-01' and '2025-03-31'"));
        });
  }
  par.Relatar(state);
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

void MescladoNaMatriz(benchmark::State& state) {
  const QString arquivo = trocaPacoteDoMes();
  TConexao& rede = FormProceda->VarnelRede;
  // The floor's source rows, as the package holds them.
  for (const char* t : {"venda", "vendadet", "recpag", "cliente"}) {
    const QString n = QString::fromLatin1(t);
    rede.Executar(QStringLiteral("drop table if exists piso") + n);
    rede.Executar(QStringLiteral("create table piso") + n + QStringLiteral(" like ") + n);
    rede.Executar(QStringLiteral("insert into piso") + n + QStringLiteral(" select * from ") + n);
  }
  const auto colunas = [&](const QString& t) {
    TConsulta q(&rede);
    q.SetSQL(QStringLiteral("select * from ") + t + QStringLiteral(" limit 0"));
    q.Open();
    return TNucleoDados::ListaCampos(q);
  };
  TParPiso par;
  for (auto _ : state) {
    par.Medir(
        [&] {
          // A new id each round: the same month again.
          QTemporaryDir d;
          const QString copia = d.filePath(QStringLiteral("LOJA01.zip"));
          QFile::copy(arquivo, copia);
          rede.Executar(QStringLiteral("delete from pacoterecebido"));
          ReceberPacoteFilial({copia, QStringLiteral("LOJA01"), QStringLiteral("01/03/2025"),
                               QStringLiteral("31/03/2025"), QStringLiteral("lg032025")});
        },
        [&] {
          rede.Executar(QStringLiteral("start transaction"));
          rede.Executar(QStringLiteral("delete from vendadet where Empresa='LOJA01' and Numero in (select Numero from pisovenda)"));
          rede.Executar(QStringLiteral("delete from venda where Empresa='LOJA01' and Numero in (select Numero from pisovenda)"));
          rede.Executar(QStringLiteral("delete from recpag where Empresa='LOJA01' and Documento in (select Documento from pisorecpag)"));
          rede.Executar(QStringLiteral("delete from cliente where Empresa='LOJA01'"));
          for (const char* t : {"venda", "vendadet", "recpag", "cliente"}) {
            const QString nome = QString::fromLatin1(t);
            const QString c = colunas(nome);
            rede.Executar(QStringLiteral("insert into ") + nome + QStringLiteral(" (") + c + QStringLiteral(") select ") +
                          c + QStringLiteral(" from piso") + nome);
          }
          for (int i = 0; i < 500; ++i)
            rede.Executar(QStringLiteral("update estoque set saldo=coalesce(saldo,0)+0 where empresa='LOJA01' and codigo='P%1'").arg(i));
          rede.Executar(QStringLiteral("commit"));
        });
  }
  par.Relatar(state);
}

BENCHMARK(PacoteDaFilial)->Iterations(VezesBench(3))->Unit(benchmark::kMillisecond);
BENCHMARK(MescladoNaMatriz)->Iterations(VezesBench(3))->Unit(benchmark::kMillisecond);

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
