// The movement form's mailing labels: the label rows of 2,000 listed
// documents of 500 customers (customers read in one statement, rows written
// into the scratch table), next to the floor, the necessary work written
// bare on the same server in the same run, right before each labelling: the
// customers' address columns read in one select, the labels across read
// from the settings, the scratch table emptied and the label rows written
// in one multi-row insert (4 statements; the label texts composed by the
// same rules). Goals: within 1.5x, and 4 statements.
#include <QStringList>

#include "bench_servidor.h"
#include "piso_estoque.h"
#include "platform/banco.h"
#include "printing/dados/fatura_movimento_dados.h"
#include "printing/regras/fatura_movimento_regras.h"
#include "schema/generico_db.h"

namespace {

const int kDocumentosMala = TamanhoBench(2000, 20);
const int kClientesMala = TamanhoBench(500, 5);

QStringList ClientesDosDocumentos() {
  QStringList r;
  for (int d = 0; d < kDocumentosMala; ++d) r << QStringLiteral("CLIENTE %1").arg(d % kClientesMala, 4, 10, QLatin1Char('0'));
  return r;
}

void PrepararMala(TFormProceda& p) {
  TGenericoDb db;
  db.CriaCliente();
  db.CriaLocConfigGrL();
  db.CriaTmpEtiqueta();
  QStringList valores;
  for (int c = 0; c < kClientesMala; ++c)
    valores << QStringLiteral("('CLIENTE %1','NOME %1','Rua','%1','Centro','Salvador','BA','40000-000')")
                   .arg(c, 4, 10, QLatin1Char('0'));
  p.VarnelRede.Executar(QStringLiteral("insert into cliente (fantasia,nome,endereco,numero,bairro,cidade,uf,cep) "
                                       "values ") +
                        valores.join(QLatin1Char(',')));
  p.VarnelLocal.Executar(QStringLiteral("update configgrl set EtqColuna=3"));
}

// The floor: the labels' necessary work bare.
void PisoEtiquetas(TConexao& rede, TConexao& tmp, TConexao& local, const QStringList& clientes) {
  QStringList unicas = clientes;
  unicas.removeDuplicates();
  TConsulta q(&rede);
  q.SetSQL(QStringLiteral("select fantasia,nome,apelido,enderecocob,bairrocob,cidadecob,ufcob,cepcob,logradouro,"
                          "endereco,numero,bairro,cidade,uf,cep from cliente where fantasia in (") +
           TextosSql(unicas) + QLatin1Char(')'));
  q.Open();
  QHash<QString, QString> textos;
  for (; !q.Eof(); q.Next()) {
    if (textos.contains(q.Fields(0).AsString().trimmed())) continue;
    RegrasFaturaMovimento::TClienteEtiqueta c;
    QString* campos[] = {&c.Nome,   &c.Apelido, &c.EnderecoCob, &c.BairroCob, &c.CidadeCob, &c.UfCob, &c.CepCob,
                         &c.Logradouro, &c.Endereco, &c.Numero, &c.Bairro, &c.Cidade, &c.Uf, &c.Cep};
    for (int i = 0; i < 14; ++i) *campos[i] = q.Fields(i + 1).AsString().trimmed();
    textos.insert(q.Fields(0).AsString().trimmed(), RegrasFaturaMovimento::TextoEtiquetaCliente(c));
  }
  TConsulta config(&local);
  config.SetSQL(QStringLiteral("select EtqColuna from configgrl limit 0,1"));
  config.Open();
  std::vector<std::optional<QString>> etiquetas;
  for (const QString& c : clientes) {
    const auto it = textos.constFind(c);
    etiquetas.push_back(it == textos.cend() ? std::nullopt : std::optional<QString>(*it));
  }
  QStringList linhas;
  for (const auto& l : RegrasFaturaMovimento::LinhasEtiquetasMovimento(etiquetas, config.Fields(0).AsInteger())) {
    QStringList v;
    for (const QString& t : l) v << TextoSql(t);
    linhas << QLatin1Char('(') + v.join(QLatin1Char(',')) + QLatin1Char(')');
  }
  tmp.Executar(QStringLiteral("delete from etiqueta"));
  tmp.Executar(QStringLiteral("insert into etiqueta (Etiqueta1,Etiqueta2,Etiqueta3,Etiqueta4,Etiqueta5,Etiqueta6) "
                              "values ") +
               linhas.join(QLatin1Char(',')));
}

// The labels, each time next to the floor measured right before them.
void EtiquetasDosDocumentos(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  const QStringList clientes = ClientesDosDocumentos();
  TConexao rede, tmp, local;
  rede.CopiarDe(p.VarnelRede);
  tmp.CopiarDe(p.Tmp);
  local.CopiarDe(p.VarnelLocal);
  for (TConexao* c : {&rede, &tmp, &local}) c->Connect();
  TParComandos par(p.VarnelRede);
  // The rows the labels wrote, in order.
  const auto gravadas = [&] {
    QStringList r;
    TConsulta q(&p.Tmp);
    q.SetSQL(QStringLiteral("select Etiqueta1,Etiqueta2,Etiqueta3,Etiqueta4,Etiqueta5,Etiqueta6 from etiqueta order "
                            "by recno"));
    q.Open();
    for (; !q.Eof(); q.Next())
      for (int i = 0; i < 6; ++i) r << q.Fields(i).AsString();
    return r;
  };
  for (auto _ : state) {
    par.Medir([&] { GravarEtiquetasMovimento(p.VarnelRede, p.Tmp, p.VarnelLocal, clientes); },
              [&] { PisoEtiquetas(rede, tmp, local, clientes); });
    state.SetIterationTime(par.Par().Caminho());
  }
  PisoEtiquetas(rede, tmp, local, clientes);
  const QStringList doPiso = gravadas();
  GravarEtiquetasMovimento(p.VarnelRede, p.Tmp, p.VarnelLocal, clientes);
  if (gravadas() != doPiso) state.SkipWithError("the floor wrote other label rows");
  par.Relatar(state, 1.5, 4);
  state.counters["linhas"] = p.ValorSql(QStringLiteral("select count(*) from etiqueta"), &p.Tmp).toDouble();
}

BENCHMARK(EtiquetasDosDocumentos)->Iterations(VezesBench(9))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QString pasta;
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("benchmala"), pasta, PrepararMala);
}
