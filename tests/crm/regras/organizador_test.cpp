// The organizer's plain rules: the users its lists offer, durations, the
// tree's texts and pictures, and the checks of a new activity.
#include <gtest/gtest.h>

#include "crm/regras/organizador.h"
#include "support/texto_teste.h"

namespace {

using namespace RegrasOrganizador;

// Vacations include both their first and last day, so ANA's single day counts and DUDA, whose
// vacation ended on the 4th, is back. The logged user stays among the followers and the
// responsibles even on vacation, but not in Listados. VENDAS remains a sector although both its
// users are away, DUDA's blank sector is dropped, and the lists come out sorted without
// repetition.
TEST(RegrasOrganizador, UsuariosEmFeriasSaemDasListasMenosOLogado) {
  const QDate hoje(2025, 3, 5);
  const std::vector<TUsuario> usuarios = {
      {"CARLA", "VENDAS", QDate(2025, 3, 1), QDate(2025, 3, 10)},  // on vacation
      {"BETO", "SUPORTE", {}, {}},
      {"ANA", "SUPORTE", QDate(2025, 3, 5), QDate(2025, 3, 5)},     // the logged user, on vacation
      {"DUDA", "", QDate(2025, 2, 1), QDate(2025, 3, 4)},            // back yesterday
      {"EVA", "VENDAS", {}, QDate(2025, 3, 6)},                       // no start: on vacation until the end
  };
  const TListasUsuarios l = ListasDeUsuarios(usuarios, hoje, "ANA");
  EXPECT_EQ(l.Setores, (QStringList{"SUPORTE", "VENDAS"}));
  EXPECT_EQ(l.Listados, (QStringList{"BETO", "DUDA"}));
  EXPECT_EQ(l.Seguidores, (QStringList{"ANA", "BETO", "DUDA"}));
  EXPECT_EQ(l.Responsaveis, l.Seguidores);
}

TEST(RegrasOrganizador, DuracaoENosDaArvore) {
  const QDateTime agora(QDate(2025, 3, 5), QTime(10, 0, 0));
  // One day plus 7384 seconds (7200 + 180 + 4) before now, to give every part of the duration a
  // different value.
  const QDateTime inicio = agora.addDays(-1).addSecs(-(2 * 3600 + 3 * 60 + 4));
  EXPECT_EQ(Duracao(inicio, agora), "01d 02h 03m 04s");
  // Without a start there is no duration, and the text is empty instead of a huge interval.
  EXPECT_EQ(Duracao(QDateTime(), agora), QString());
  // The client's name is stored in capitals and shown with initials only, the particle "do"
  // staying in lower case.
  EXPECT_EQ(TextoAtividade("AT-00000043/25", "PADARIA DO SOL", inicio, agora),
            "AT-00000043/25 - Padaria do Sol ( 01d 02h 03m 04s )");
  EXPECT_EQ(TextoAtrasado(0), "Atrasado ( 0 )");
  EXPECT_EQ(TextoResponsavel("ANA MARIA", 3), "Ana Maria ( 3 )");
  EXPECT_EQ(NumeroDoNo("AT-00000043/25 - Padaria ( 05s )"), "AT-00000043/25");
  // The number is taken only from the beginning of the text. One that appears later, after another
  // kind of document, is ignored, so such a node is not taken for an activity.
  EXPECT_EQ(NumeroDoNo("TX-00000001/09 - AT-00000043/25"), QString());
  EXPECT_EQ(NumeroDoNo("Atrasado ( 2 )"), QString());
  // A node's count less one activity (never below 0).
  EXPECT_EQ(TextoComUmaMenos(TextoResponsavel("ANA PAULA", 2)), "Ana Paula ( 1 )");
  EXPECT_EQ(TextoComUmaMenos("Atrasado ( 0 )"), "Atrasado ( 0 )");
  // A text without a count in parentheses comes back unchanged.
  EXPECT_EQ(TextoComUmaMenos("Setor"), "Setor");
  EXPECT_EQ(LegendaJanela(3, "[Cliente = ABC]"), " 3 Atividade(s) [Cliente = ABC]");

  // The rows follow the order of precedence: private hides everything else, concluded comes before
  // late, and late applies either under the overdue branch or with the deadline gone, one of the
  // two being enough.
  struct {
    bool privada, concluida, sobAtrasado, vencida;
    int imagem;
  } casos[] = {{true, true, true, true, kImagemPrivada},    {false, true, true, true, kImagemConcluida},
               {false, false, true, false, kImagemAtrasada}, {false, false, false, true, kImagemAtrasada},
               {false, false, false, false, kImagemEmDia}};
  for (const auto& c : casos)
    EXPECT_EQ(ImagemAtividade(c.privada, c.concluida, c.sobAtrasado, c.vencida), c.imagem) << c.imagem;
}

// The checks stop at the first refusal, and a field is only demanded when its row is shown. Each
// case spoils one field, or hides a row to let the check move on to the next field.
TEST(RegrasOrganizador, ChecagensDaInclusaoNaOrdem) {
  TCamposInclusao ok;
  ok.Contato = "JOSE";
  ok.Prioridade = "NORMAL";
  ok.Assunto = "SUPORTE";
  ok.Atividade = "Visita";
  ok.Prazo = "10/03/2025 14:30";
  ok.Descricao = "Troca de senha";
  ok.Responsavel = "BETO";
  TLinhasInclusao linhas;
  // The complete form passes with the default rows although Sistema and Versao were never filled,
  // so those two are not demanded by default.
  EXPECT_EQ(ChecarInclusao(ok, linhas).Campo, CampoInclusao::Nenhum);
  EXPECT_EQ(LerPrazo(ok.Prazo), QDateTime(QDate(2025, 3, 10), QTime(14, 30)));

  struct {
    std::function<void(TCamposInclusao&, TLinhasInclusao&)> mudar;
    CampoInclusao campo;
    const char* mensagem;
  } casos[] = {
      {[](TCamposInclusao& c, TLinhasInclusao&) { c.Contato = " "; }, CampoInclusao::Contato,
       ", Nome do Contato não pode ficar em branco !!!"},
      {[](TCamposInclusao& c, TLinhasInclusao& l) {
         // The contact is blank but its row is hidden, so the refusal must come from the priority.
         c.Contato.clear();
         l.Contato = false;
         c.Prioridade.clear();
       },
       CampoInclusao::Prioridade, ", Prioridade não pode ficar em branco !!!"},
      {[](TCamposInclusao& c, TLinhasInclusao& l) {
         l.Sistema = l.Versao = true;
         c.Sistema = "VAREJO";
         // A version holding only the mask's dots, dash and spaces counts as blank.
         c.Versao = " .  .   -   ";
       },
       CampoInclusao::Versao, ", Versão não pode ficar em branco !!!"},
      {[](TCamposInclusao& c, TLinhasInclusao& l) {
         l.Sistema = true;
         l.Valor = false;  // the system goes with the value row
         c.Atividade.clear();
       },
       CampoInclusao::Atividade, ", Atividade não pode ficar em branco !!!"},
      {[](TCamposInclusao& c, TLinhasInclusao&) { c.Prazo = "31/02/2025 10:00"; }, CampoInclusao::Prazo,
       " a data do Prazo está Incorreta, por favor Verifique."},
      {[](TCamposInclusao& c, TLinhasInclusao& l) {
         // The bare date mask would not be a readable deadline, but with its row hidden the check
         // goes on to the description, where spaces alone count as blank.
         c.Prazo = "//  :";
         l.Prazo = false;
         c.Descricao = "  ";
       },
       CampoInclusao::Descricao, ", Descrição da Atividade não pode ficar em branco !!!"},
      {[](TCamposInclusao& c, TLinhasInclusao&) { c.Responsavel.clear(); }, CampoInclusao::Responsavel,
       ", Responsável não pode ficar em branco !!!"},
  };
  for (const auto& c : casos) {
    // Each case starts from a new copy of the valid form and from default rows, so one case's
    // changes do not reach the next.
    TCamposInclusao campos = ok;
    TLinhasInclusao l;
    c.mudar(campos, l);
    const TRecusa r = ChecarInclusao(campos, l);
    EXPECT_EQ(r.Campo, c.campo) << c.mensagem;
    EXPECT_EQ(r.Mensagem, QString::fromUtf8(c.mensagem));
  }
}

}  // namespace
