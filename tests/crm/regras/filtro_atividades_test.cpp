// The organizer filter's SQL text and descriptions, field by field, with the
// privacy block, the follow-up joins and the row limit.
#include <gtest/gtest.h>

#include "crm/regras/filtro_atividades.h"
#include "support/texto_teste.h"

namespace {

using namespace FiltroAtividades;

// The archive changes only the two table names; otherwise the defaults of TContexto stand, which
// the expected texts show to be atendcli and andamat. The clock is fixed so that the overdue
// comparison has a known literal.
TContexto contexto(bool supervisor, bool arquivo = false) {
  TContexto x;
  if (arquivo) {
    x.TabelaAtividade = QStringLiteral("concluid");
    x.TabelaAndamento = QStringLiteral("andamhs");
  }
  x.Usuario = QStringLiteral("ANA");
  x.Supervisor = supervisor;
  x.Agora = QDateTime(QDate(2025, 3, 5), QTime(10, 0));
  return x;
}

// What a user who is no supervisor gets: activities not marked private, plus the private ones
// where ANA is the attendant or the responsible. The parentheses keep the "or" terms together when
// other conditions follow with "and".
const QString kPrivacidade = QStringLiteral(
    "(Privado is null or Privado='' or Privado='F' or (Privado='T' and (atendcli.Atendente='ANA' or "
    "Responsavel='ANA')))");

// Each row fills a new filter and is built for a supervisor, so no privacy block mixes with the
// field under test. Text is matched by prefix, the number anywhere, the record exactly. A typed
// percent sign is searched literally: 100% is written as 100\\%, the SQL string removes one
// backslash, and LIKE reads the remaining \% as a plain character before the final wildcard.
TEST(FiltroAtividades, CamposEmOrdemComDescricoes) {
  struct {
    const char* nome;
    std::function<void(TFiltro&)> preencher;
    const char *condicao, *titulo, *legenda;
  } casos[] = {
      {"cliente", [](TFiltro& f) { f.Cliente = "ABC"; }, "Cliente like 'ABC%'", " (Cliente=ABC)", "[Cliente = ABC]"},
      {"apóstrofo e curinga lidos como texto", [](TFiltro& f) { f.Cliente = "O'BRIEN 100%"; },
       "Cliente like 'O\\'BRIEN 100\\\\%%'", " (Cliente=O'BRIEN 100%)", "[Cliente = O'BRIEN 100%]"},
      {"número contido", [](TFiltro& f) { f.Numero = "42"; }, "atendcli.Numero like '%42%'", " (Número=42)",
       "[Número = 42]"},
      {"avisos", [](TFiltro& f) { f.Avisos = "2"; }, "atendcli.cobradokelvar>='2'", " (Avisos=2)", "[Avisos >= 2]"},
      {"registro", [](TFiltro& f) { f.Recno = "7"; }, "atendcli.Recno='7'", " (Recno=7)", "[Recno = 7]"},
      {"abertura: dias inteiros até o começo do dia seguinte",
       [](TFiltro& f) {
         // The end day is turned into "before the next midnight": 05/03 becomes <'2025-03-06
         // 00:00:00', so an activity opened at 23:59 on the 5th is still found. The title and the
         // legend keep the day as typed.
         f.InicioAbertura = "01/03/2025";
         f.FimAbertura = "05/03/2025";
       },
       "atendcli.Inicio>='2025-03-01 00:00:00' and atendcli.Inicio<'2025-03-06 00:00:00'",
       " (Abertura>=01/03/2025) (Abertura<=05/03/2025)", "[Abertura >= 01/03/2025][Abertura <= 05/03/2025]"},
      {"data em branco não conta", [](TFiltro& f) { f.FimConclusao = "//"; }, "", "", ""},
      {"atraso e não concluído",
       [](TFiltro& f) {
         // Overdue compares the deadline with the context's Agora and not with the server's clock,
         // and says nothing about conclusion. Together with the second flag it gives late
         // activities that are still open.
         f.Atraso = true;
         f.NaoConcluido = true;
       },
       "prazoconclusao<'2025-03-05 10:00:00' and (atendcli.fim='' or atendcli.fim is null)",
       " (Atrasado) (Não Concluído)", "[Atrasado][Não Concluído]"},
  };
  for (const auto& c : casos) {
    TFiltro f;
    c.preencher(f);
    const TFiltroMontado m = Montar(f, contexto(true));
    const QString condicao = QString::fromUtf8(c.condicao);
    // When no field counts, the condition is an empty string without " where ", so the caller can
    // append it to a query as it is.
    EXPECT_EQ(m.Condicao, condicao.isEmpty() ? QString() : QStringLiteral(" where ") + condicao) << c.nome;
    EXPECT_EQ(m.Titulo, QString::fromUtf8(c.titulo)) << c.nome;
    EXPECT_EQ(m.Legenda, QString::fromUtf8(c.legenda)) << c.nome;
  }
}

TEST(FiltroAtividades, PrivacidadeEExibir50) {
  TFiltro f;
  f.Exibir50 = true;
  // A supervisor with no field gets everything, the limit notwithstanding.
  EXPECT_EQ(Montar(f, contexto(true)).Condicao, QString());
  // The limit goes at the very end and only when there is a condition; here the privacy block
  // alone is enough to bring it in.
  EXPECT_EQ(Montar(f, contexto(false)).Condicao, QStringLiteral(" where ") + kPrivacidade + " limit 0,50");
  f.Cliente = QStringLiteral("ABC");
  EXPECT_EQ(Montar(f, contexto(false)).Condicao,
            QStringLiteral(" where ") + kPrivacidade + " and Cliente like 'ABC%' limit 0,50");
}

// A named follower is put in the join itself, and the activity number is tied in the where clause;
// without a name the join is made on the number. The named follower also widens the privacy block,
// so that ANA sees private activities where she has a follow-up entry. With a name but no option
// even the supervisor gets that block. An option that does not apply to the archive gives no join
// and no legend.
TEST(FiltroAtividades, JuncoesDeAcompanhamento) {
  using O = Acompanhamento;
  struct {
    const char* nome;
    bool supervisor, arquivo;
    QString seguidor;
    O opcao;
    const char *condicao, *legenda;
  } casos[] = {
      {"não concluído, supervisor", true, false, "BETO", O::NaoConcluido,
       " inner join andamat on andamat.atendente='BETO' where (atendcli.numero=andamat.numero and andamat.fim is "
       "null)",
       "[Acompanhamento não concluído = BETO]"},
      {"não visto: o destinatário também vê as privadas", false, false, "BETO", O::NaoVisto,
       " inner join andamat on andamat.atendente='BETO' where (atendcli.numero=andamat.numero and andamat.lido is "
       "null) and (Privado is null or Privado='' or Privado='F' or (Privado='T' and (atendcli.Atendente='ANA' or "
       "Responsavel='ANA' or andamat.Atendente='ANA')))",
       "[Acompanhamento não visto = BETO]"},
      {"concluído no arquivo", true, true, "BETO", O::Concluido,
       " inner join andamhs on andamhs.atendente='BETO' where (concluid.numero=andamhs.numero and andamhs.fim is not "
       "null)",
       "[Acompanhamento concluído = BETO]"},
      {"não ciente não se aplica ao arquivo", true, true, "BETO", O::NaoCiente, "", ""},
      {"sem opção", true, false, "BETO", O::Nenhum,
       " inner join andamat on andamat.atendente='BETO' where (atendcli.numero=andamat.numero) and (Privado is null "
       "or Privado='' or Privado='F' or (Privado='T' and (atendcli.Atendente='ANA' or Responsavel='ANA' or "
       "andamat.Atendente='ANA')))",
       "[Acompanhamento Pendente Concluir = BETO][Responsável  = BETO]"},
      {"pendente de conclusão de qualquer um", true, false, "", O::PendenteConclusao,
       " inner join andamat on andamat.numero=atendcli.numero where atendcli.retornocliente is not null and "
       "atendcli.retornocliente<>'' and atendcli.numero=andamat.numero and andamat.lido is not null and "
       "(andamat.fim is null or andamat.fim='')",
       "[Pendente Concluir]"},
      {"não visto de qualquer um, sem supervisor", false, false, "", O::NaoVisto,
       " inner join andamat on andamat.numero=atendcli.numero where (andamat.lido is null) and (Privado is null or "
       "Privado='' or Privado='F' or (Privado='T' and (atendcli.Atendente='ANA' or Responsavel='ANA')))",
       "[Não visto]"},
  };
  for (const auto& c : casos) {
    TFiltro f;
    f.Seguidor = c.seguidor;
    f.Opcao = c.opcao;
    // The role and the table set vary by row: the same options are written against andamat for
    // open activities and andamhs for the archive.
    const TFiltroMontado m = Montar(f, contexto(c.supervisor, c.arquivo));
    EXPECT_EQ(m.Condicao, QString::fromUtf8(c.condicao)) << c.nome;
    EXPECT_EQ(m.Legenda, QString::fromUtf8(c.legenda)) << c.nome;
  }
  // The alert range filters the follow-up entries, on the view's own table.
  TFiltro f;
  // A follow-up, an alert range and an ordinary field together, to fix how the pieces are ordered.
  f.Seguidor = QStringLiteral("BETO");
  f.Opcao = O::Concluido;
  f.InicioAlerta = QStringLiteral("01/03/2025 08:00");
  f.FimAlerta = QStringLiteral("02/03/2025 18:30");
  f.Cliente = QStringLiteral("X");
  const TFiltroMontado m = Montar(f, contexto(true, true));
  // The alert bounds carry a time, so both ends are inclusive and used as typed: 18:30 becomes
  // <='2025-03-02 18:30:00', with no step to the next day as the opening dates have. The ordinary
  // field comes after the follow-up conditions.
  EXPECT_EQ(m.Condicao,
            " inner join andamhs on andamhs.atendente='BETO' where (concluid.numero=andamhs.numero and andamhs.fim is "
            "not null) and andamhs.alerta>='2025-03-01 08:00:00' and andamhs.alerta<='2025-03-02 18:30:00' and "
            "Cliente like 'X%'");
  // The legend runs in another order than the SQL: the ordinary fields first, then the follow-up
  // and its alert range.
  EXPECT_EQ(m.Legenda, "[Cliente = X][Acompanhamento concluído = BETO][Alerta>=01/03/2025 08:00][Alerta<=02/03/2025 "
                       "18:30]");
}

}  // namespace
