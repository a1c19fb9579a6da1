// The activity organizer over 30 users in 6 sectors, 5,000 open activities
// with 25,000 progress entries and 200,000 archived activities, each path
// next to its necessary floor written bare, in turns, with the statements
// of both:
// - ArvoreOrganizador: the tree rebuilt after a filter (a user who is no
//   supervisor, "Não Concluído"). Floor: the filtered activities read by one
//   select, grouped here by sector and by responsible (names compared as the
//   server compares them) and drawn as the window's tree, a node per sector,
//   its late node and each responsible, a leaf per activity under them with
//   its text and picture: 1 statement. Goals: within 1.5x, 1 statement.
// - AberturaAtividade: an activity opened, its progress list drawn into the
//   grid with the cursor on the user's entry and its text shown, the seen
//   mark written. Floor: the entries' select, the mark's update and the same
//   grid and text drawn bare: 2 statements. Goals: within 1.5x, 2 statements
//   (the mark is one statement, a transaction by itself, run again by itself
//   after a conflict).
#include "bench_servidor.h"

#include <QApplication>
#include <QCheckBox>
#include <QHash>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTableWidget>
#include <QTreeWidget>

#include "crm/dados/atividades_dados.h"
#include "crm/regras/andamentos.h"
#include "crm/regras/organizador.h"
#include "crm/telas/organizador.h"
#include "par_comandos.h"
#include "schema/generico_db.h"

namespace {

constexpr int kAbertasOrganizador = 5000;
constexpr int kEntradasOrganizador = 25000;
constexpr int kArquivadasOrganizador = 200000;
const QString kNumeroAberto = QStringLiteral("AT-00000006/25");  // USUARIO1 has an entry in it

void PrepararOrganizador(TConexao& c) {
  c.Executar(QStringLiteral("delete from vendedor"));
  c.Executar(QStringLiteral("insert into vendedor (apelido,setor,direitosenha) select concat('USUARIO',seq),"
                            "concat('SETOR',seq mod 6),'x' from seq_1_to_30"));
  const QString colunas = QStringLiteral(
      "(Numero,Cliente,Responsavel,setor,Atendente,Privado,Inicio,PrazoConclusao,resumoproblema,problema) select "
      "concat('AT-',lpad(seq,8,'0'),'/25'),concat('CLIENTE ',seq mod 700),concat('USUARIO',1+seq mod 30),"
      "concat('SETOR',(1+seq mod 30) mod 6),concat('USUARIO',1+(seq*7) mod 30),if(seq mod 10=0,'T','F'),"
      "now()-interval seq minute,now()+interval cast(seq mod 50 as signed)-20 day,'LIGACAO','Verificar o caixa' from seq_");
  c.Executar(QStringLiteral("insert into atendcli ") + colunas + QStringLiteral("1_to_%1").arg(kAbertasOrganizador));
  c.Executar(QStringLiteral("insert into concluid ") + colunas +
             QStringLiteral("%1_to_%2").arg(kAbertasOrganizador + 1).arg(kAbertasOrganizador + kArquivadasOrganizador));
  c.Executar(QStringLiteral("insert into andamat (Numero,Atendente,Inicio,Andamento) select "
                            "concat('AT-',lpad(1+(seq-1) div 5,8,'0'),'/25'),concat('USUARIO',1+seq mod 30),"
                            "now()-interval seq minute,'<- Acompanhe -> ' from seq_1_to_%1")
                 .arg(kEntradasOrganizador));
  c.Executar(QStringLiteral("analyze table atendcli, andamat, concluid"));
}

// A name as the server groups it: without case, trailing blanks aside.
QString chavePisoArvore(const QString& texto) {
  QString t = texto.toUpper();
  while (t.endsWith(QLatin1Char(' '))) t.chop(1);
  return t;
}

// A moment of the server's 'yyyy-mm-dd hh:mm:ss' text (none for null).
QDateTime momentoPisoArvore(const TCampo& c) {
  if (c.IsNull()) return {};
  const QByteArray b = c.AsBytes();
  if (b.size() < 19) return {};
  const auto n = [&b](int de, int tamanho) {
    int v = 0;
    for (int i = de; i < de + tamanho; ++i) v = v * 10 + (b[i] - '0');
    return v;
  };
  const QDate d(n(0, 4), n(5, 2), n(8, 2));
  if (!d.isValid() || d.year() <= 1) return {};
  return QDateTime(d, QTime(n(11, 2), n(14, 2), n(17, 2)), Qt::UTC);
}

// The tree's necessary work, bare: one select, the groups made here, the
// nodes drawn as the window draws them.
void PisoArvore(TConexao& c, const QString& cauda, QTreeWidget& arvore, const QDateTime& agora) {
  namespace RO = RegrasOrganizador;
  static const QIcon setorIcone = QApplication::style()->standardIcon(QStyle::SP_DirIcon);
  static const QIcon responsavelIcone = QApplication::style()->standardIcon(QStyle::SP_FileDialogDetailedView);
  static const QIcon emDia = QApplication::style()->standardIcon(QStyle::SP_FileIcon);
  static const QIcon atrasada = QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
  static const QIcon privada = QApplication::style()->standardIcon(QStyle::SP_MessageBoxCritical);
  static const QIcon concluida = QApplication::style()->standardIcon(QStyle::SP_DialogApplyButton);
  struct Atividade {
    QString Numero, Cliente, Responsavel, Setor;
    QDateTime Inicio;
    bool Privada, Concluida, Vencida;
  };
  std::vector<Atividade> atividades;
  {
    TConsulta q(&c);
    q.SetSQL(QStringLiteral("select distinct atendcli.setor,atendcli.recno,atendcli.fim,responsavel,atendcli.numero,"
                            "atendcli.inicio,privado,prazoconclusao,resumoproblema,cliente") +
             cauda);
    q.Open();
    atividades.reserve(size_t(q.RecordCount()));
    const QDateTime limite(agora.date(), agora.time(), Qt::UTC);
    for (; !q.Eof(); q.Next()) {
      const QDateTime prazo = momentoPisoArvore(q.Fields(7));
      atividades.push_back({q.Fields(4).AsString(), q.Fields(9).AsString(), q.Fields(3).AsString(),
                            q.Fields(0).AsString(), momentoPisoArvore(q.Fields(5)),
                            q.Fields(6).AsString().trimmed() == QLatin1String("T"),
                            momentoPisoArvore(q.Fields(2)).isValid(), prazo.isValid() && prazo < limite});
    }
  }
  std::stable_sort(atividades.begin(), atividades.end(),
                   [](const Atividade& a, const Atividade& b) { return a.Inicio < b.Inicio; });
  struct Responsavel {
    QString Nome;
    std::vector<const Atividade*> Atividades;
  };
  struct Setor {
    QString Nome;
    int Quantidade = 0;
    std::vector<const Atividade*> Atrasadas;
    std::map<QString, Responsavel> Responsaveis;
  };
  std::map<QString, Setor> setores;
  QHash<QString, Setor*> setorDoResponsavel;
  for (const Atividade& a : atividades) {
    Setor& s = setores[chavePisoArvore(a.Setor)];
    if (s.Nome.isNull()) s.Nome = a.Setor;
    ++s.Quantidade;
    if (a.Vencida) s.Atrasadas.push_back(&a);
    const QString chave = chavePisoArvore(a.Responsavel);
    Setor*& dono = setorDoResponsavel[chave];
    if (!dono) dono = &s;
    Responsavel& r = dono->Responsaveis[chave];
    if (r.Nome.isNull()) r.Nome = a.Responsavel;
    r.Atividades.push_back(&a);
  }
  const auto no = [](QTreeWidgetItem* pai, const QString& texto, const QIcon& icone) {
    auto* n = new QTreeWidgetItem(pai, QStringList{texto});
    n->setIcon(0, icone);
    return n;
  };
  const auto folha = [&](QTreeWidgetItem* pai, const Atividade& a, bool sobAtrasado) {
    no(pai, RO::TextoAtividade(a.Numero, a.Cliente, a.Inicio, agora),
       a.Privada ? privada : a.Concluida ? concluida : sobAtrasado || a.Vencida ? atrasada : emDia);
  };
  arvore.clear();
  QTreeWidgetItem* raiz = no(nullptr, QStringLiteral("Setor"), setorIcone);
  for (const auto& [chave, s] : setores) {
    QTreeWidgetItem* setor = no(raiz, RO::TextoSetor(s.Nome, s.Quantidade), setorIcone);
    QTreeWidgetItem* late = no(setor, RO::TextoAtrasado(int(s.Atrasadas.size())), atrasada);
    for (const Atividade* a : s.Atrasadas) folha(late, *a, true);
    for (const auto& [nome, r] : s.Responsaveis) {
      QTreeWidgetItem* responsavel = no(setor, RO::TextoResponsavel(r.Nome, int(r.Atividades.size())), responsavelIcone);
      for (const Atividade* a : r.Atividades) folha(responsavel, *a, false);
    }
  }
  arvore.addTopLevelItem(raiz);
  raiz->setExpanded(true);
  arvore.resizeColumnToContents(0);
  arvore.setCurrentItem(raiz);
}

void ArvoreOrganizador(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  auto* o = new TTessaraOrganizerGestaoAtividade;
  o->CkNaoConcluido->setChecked(true);
  o->BtFiltroSigaClick();
  const QString cauda = QStringLiteral(" from atendcli ") + o->CondicaoFiltro;
  TConexao bare;
  bare.CopiarDe(p.VarnelRede);
  bare.Connect();
  QTreeWidget arvore;
  arvore.resize(o->TreeAtividade->size());
  TParComandos par(p.VarnelRede);
  for (auto _ : state) {
    par.Medir([&] { o->MontaTree(); }, [&] { PisoArvore(bare, cauda, arvore, QDateTime::currentDateTime()); });
    state.SetIterationTime(par.Caminho());
  }
  par.Relatar(state, 1.5, 1);
  state.counters["nos"] = double(arvore.topLevelItemCount() ? arvore.topLevelItem(0)->childCount() : 0);
  delete o;
}

// The progress list's necessary work, bare: the entries' select, the grid's
// cells filled with their texts, the cursor on the user's entry, its text
// shown and the seen mark written.
void PisoAndamento(TConexao& c, QTableWidget& grade, QPlainTextEdit& texto, const QString& problema) {
  TConsulta q(&c);
  q.SetSQL(QStringLiteral("select recno,atendente,inicio,lido,ciente,fim,prazo,alerta,andamento from andamat "
                          "where Numero=:n order by Lido,recno"));
  q.ParamByName(QStringLiteral("n")) = kNumeroAberto;
  q.Open();
  const QDateTime agora = QDateTime::currentDateTime();
  grade.clearContents();
  grade.setRowCount(q.RecordCount());
  int linha = 0, minha = -1;
  QString andamento;
  qint64 recno = 0;
  for (; !q.Eof(); q.Next(), ++linha) {
    const auto momento = [&q](int i) {
      return q.Fields(i).IsNull() ? QString() : q.Fields(i).AsDateTime().toString(QStringLiteral("dd/MM hh:mm"));
    };
    const QString valores[] = {q.Fields(1).AsString(), momento(2), momento(3), momento(4), momento(5), momento(7),
                               momento(6),
                               RegrasOrganizador::Duracao(q.Fields(2).AsDateTime(), agora)};
    for (int col = 0; col < 8; ++col) {
      auto* item = new QTableWidgetItem(valores[col]);
      item->setData(Qt::UserRole, q.Fields(0).AsInteger());
      grade.setItem(linha, col, item);
    }
    if (minha < 0 && q.Fields(1).AsString() == QLatin1String("USUARIO1")) {
      minha = linha;
      recno = q.Fields(0).AsInteger();
      andamento = q.Fields(8).AsString();
    }
  }
  grade.setCurrentCell(minha, 0);
  texto.setPlainText(RegrasAndamento::TextoAcompanhamento(problema, andamento));
  c.Executar(QStringLiteral("update andamat set Lido=now(),Andamento=concat(Andamento,'\\r\\n',"
                            "'-- Visto --> USUARIO1') where recno=%1 and Lido is null")
                 .arg(recno));
}

void AberturaAtividade(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  auto* o = new TTessaraOrganizerGestaoAtividade;
  o->AtividadeAtual = TAtividadesDados(p.VarnelRede).Atividade(RegrasOrganizador::kTabelasAbertas, kNumeroAberto);
  const auto desmarcar = [&p] {
    p.VarnelRede.Executar(QStringLiteral("update andamat set Lido=null,Andamento='<- Acompanhe -> ' where Numero=") +
                          TextoSql(kNumeroAberto));
  };
  // The floor on the hub's connection too: a statement's round trip is the
  // same on every connection, save for the server thread's place on a
  // shared machine.
  TConexao& bare = p.VarnelRede;
  QTableWidget grade(0, 8);
  grade.resize(o->DbgAcompanhamento->size());
  QPlainTextEdit texto;
  TParComandos par(p.VarnelRede);
  double comandos = 0, comandosPiso = 0;
  std::vector<double> esperas;  // the path's seconds waiting on the server
  for (auto _ : state) {
    desmarcar();
    const double piso =
        par.contar([&] { PisoAndamento(bare, grade, texto, o->AtividadeAtual->Problema); }, comandosPiso, 1);
    desmarcar();
    SondaDoBanco().Segundos = 0;
    const double tela = par.contar([&] { o->MontaAndamento(); }, comandos, 1);
    esperas.push_back(SondaDoBanco().Segundos);
    par.Adicionar(tela, piso, comandos, comandosPiso);
    state.SetIterationTime(tela);
  }
  par.Relatar(state, 1.5, 2);
  state.counters["servidor_ms"] = Mediana(esperas) * 1e3;
  state.counters["marcadas"] =
      p.ValorSql(QStringLiteral("select count(*) from andamat where Lido is not null")).toInt();
  delete o;
}

BENCHMARK(ArvoreOrganizador)->Iterations(VezesBench(5))->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(AberturaAtividade)->Iterations(VezesBench(60))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QString pasta;
  std::unique_ptr<TGenericoDb> modulo;
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("bench_organizador"), pasta, [&](TFormProceda& p) {
    p.ApelidoUsuario.Text = QStringLiteral("USUARIO1");
    p.TipoUsuario.Text = QString();
    p.DataDisplay.Text = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    modulo = std::make_unique<TGenericoDb>();
    for (auto cria : {&TGenericoDb::CriaAtendCli, &TGenericoDb::CriaConcluid, &TGenericoDb::CriaAndamAT,
                      &TGenericoDb::CriaAndamHS, &TGenericoDb::CriaVendedor, &TGenericoDb::CriaIcAtividade,
                      &TGenericoDb::CriaAssunto, &TGenericoDb::CriaPriori})
      ((*modulo).*cria)(nullptr);
    PrepararOrganizador(p.VarnelRede);
  });
}
